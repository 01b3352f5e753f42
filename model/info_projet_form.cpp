/*
 * Builds the project-information dialog in code at fixed twip positions. It has nine labelled
 * boxes, three option buttons that pick which of three comment boxes (all stacked in one place) is
 * shown, and Defaults, Cancel and OK buttons. show1 fills the boxes from a document and keeps a
 * pointer to it only while the modal Show runs. OK copies the boxes back through TexteBoite, which
 * turns line ends into CR LF. Defaults writes the shown texts to the defaults file instead of the
 * document.
 */
#include "model/info_projet_form.h"

#include "language/lng_module.h"
#include "language/mess.h"
#include "language/zone_travail.h"
#include "model/defauts_dip.h"
#include "platform/files.h"
#include "platform/text_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Designed places, in twips.
constexpr int32_t kLabelL = 120, kLabelW = 1935;
// kBoiteH is the height of a single-line box and of every label; kBoiteL plus kBoiteW (6975) is
// the right edge that the comment boxes and buttons align to.
constexpr int32_t kBoiteL = 2160, kBoiteW = 4815, kBoiteH = 315;
constexpr int32_t kPas = 405;
// The address box is multi-line; its row advances y by this height plus 90 twips instead of kPas.
constexpr int32_t kAdresseH = 855;
constexpr int32_t kChoixW = 2235;
constexpr int32_t kCommentaireH = 1215;
constexpr int32_t kBoutonW = 1575, kBoutonH = 405;
constexpr int32_t kLargeur = 7215;

// The names of the twelve boxes, in the order of InfosProjet, and of their labels.
const char* const NomsBoites[12] = {"Auteur", "Mail",    "Organisation", "Siteweb", "Adresse", "Projet",
                                    "Carte",  "Datee",   "Version",      "C_Nom",   "C_Imp",   "C_Typ"};

// Index 4 is the address and 9 to 11 are the three comments. The first loop only reaches index 4
// this way; the comment boxes are created multi-line by the second loop.
bool EstMultiligne(int i) { return i == 4 || i >= 9; }

// The boxes show line breaks as lines; the files hold them as CR LF.
QString VersBoite(const QString& t)
{
    // Only CR LF pairs are collapsed; a lone CR is shown as it stands.
    QString s = t;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}
QString DepuisBoite(const QString& t)
{
    // CR LF is first collapsed to LF so that existing pairs do not become CR CR LF; for example,
    // "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
    QString s = t;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return s;
}

} // namespace

InfoProjet::InfoProjet() : platform::Form(QStringLiteral("InfoProjet"))
{
    // Rows stack downward: four single-line rows at y 120, 525, 930 and 1335, then the address at
    // 1740, which moves the next row to 2685.
    int32_t y = 120;
    for (int i = 0; i < 9; ++i) {
        const QString nom = QLatin1String(NomsBoites[i]);
        // The label sits 30 twips lower than its box to line up with the box's text.
        auto* l = platform::AddControl<QLabel>(this, QStringLiteral("Lbl") + nom, kLabelL, y + 30, kLabelW, kBoiteH);
        l->setText(nom);
        if (EstMultiligne(i)) {
            Boites[i] = platform::AddControl<QPlainTextEdit>(this, nom, kBoiteL, y, kBoiteW, kAdresseH);
            y += kAdresseH + 90;
        } else {
            Boites[i] = platform::AddControl<QLineEdit>(this, nom, kBoiteL, y, kBoiteW, kBoiteH);
            y += kPas;
        }
    }

    y += 60;
    Choix_Nom = platform::AddControl<QRadioButton>(this, QStringLiteral("Choix_Nom"), kLabelL, y, kChoixW, kBoiteH);
    Choix_Imp = platform::AddControl<QRadioButton>(this, QStringLiteral("Choix_Imp"), kLabelL + kChoixW, y, kChoixW,
                                                   kBoiteH);
    Choix_Typ = platform::AddControl<QRadioButton>(this, QStringLiteral("Choix_Typ"), kLabelL + 2 * kChoixW, y,
                                                   kChoixW, kBoiteH);
    Choix_Nom->setText(QStringLiteral("Choix_Nom"));
    Choix_Imp->setText(QStringLiteral("Choix_Imp"));
    Choix_Typ->setText(QStringLiteral("Choix_Typ"));
    // The design shows the bill-of-materials comment first.
    Choix_Nom->setChecked(true);
    y += kPas;
    // The three comment boxes overlap, spanning from the label column to the box edge (6855 twips
    // wide); AfficherCommentaire keeps only one of them visible.
    for (int i = 9; i < 12; ++i)
        Boites[i] = platform::AddControl<QPlainTextEdit>(this, QLatin1String(NomsBoites[i]), kLabelL, y,
                                                         kBoiteL + kBoiteW - kLabelL, kCommentaireH);
    y += kCommentaireH + 120;

    CD_Defaut = platform::AddControl<QPushButton>(this, QStringLiteral("CD_Defaut"), kLabelL, y, kBoutonW + 600,
                                                  kBoutonH);
    // Cancel ends 120 twips left of OK: OK starts at 5400, and Cancel spans 3705 to 5280.
    CD_Annuler = platform::AddControl<QPushButton>(this, QStringLiteral("CD_Annuler"),
                                                   kBoiteL + kBoiteW - 2 * kBoutonW - 120, y, kBoutonW, kBoutonH);
    CD_OK = platform::AddControl<QPushButton>(this, QStringLiteral("CD_OK"), kBoiteL + kBoiteW - kBoutonW, y,
                                              kBoutonW, kBoutonH);
    CD_Defaut->setText(QStringLiteral("CD_Defaut"));
    CD_Annuler->setText(QStringLiteral("CD_Annuler"));
    CD_OK->setText(QStringLiteral("CD_OK"));
    y += kBoutonH + 120;

    SetCancelButton(CD_Annuler);
    setWindowFlag(Qt::Dialog);
    // A dialog of fixed size: placing centres it and keeps its designed size.
    FixerTaille(*this, kLargeur + 2 * 60, y);

    // toggled fires for both the button turned off and the one turned on. Each handler recomputes
    // all three boxes from the current states, so the repeated call gives the same result.
    connect(CD_OK, &QPushButton::clicked, this, &InfoProjet::CD_OK_Click);
    connect(CD_Annuler, &QPushButton::clicked, this, &InfoProjet::CD_Annuler_Click);
    connect(CD_Defaut, &QPushButton::clicked, this, &InfoProjet::CD_Defaut_Click);
    connect(Choix_Nom, &QRadioButton::toggled, this, &InfoProjet::Choix_Nom_Click);
    connect(Choix_Imp, &QRadioButton::toggled, this, &InfoProjet::Choix_imp_Click);
    connect(Choix_Typ, &QRadioButton::toggled, this, &InfoProjet::Choix_Typ_Click);
}

QString InfoProjet::TexteBoite(int i) const
{
    // An index outside 0 to 11 gives an empty text rather than reading past the array.
    if (i < 0 || i > 11)
        return {};
    if (auto* e = qobject_cast<QLineEdit*>(Boites[i]))
        return DepuisBoite(e->text());
    // Any box that is not a QLineEdit was created as a QPlainTextEdit, which is what makes this
    // cast hold.
    return DepuisBoite(platform::plainTextOf(static_cast<QPlainTextEdit*>(Boites[i])));
}

void InfoProjet::SetTexteBoite(int i, const QString& texte)
{
    if (i < 0 || i > 11)
        return;
    if (auto* e = qobject_cast<QLineEdit*>(Boites[i]))
        e->setText(VersBoite(texte));
    else
        static_cast<QPlainTextEdit*>(Boites[i])->setPlainText(VersBoite(texte));
}

void InfoProjet::LireDefaut(Document& doc) { LireDefautDIP(doc.InfosProjet); }

void InfoProjet::show1(Document& doc)
{
    // doc_ is set only for the modal Show, so an OK handled after the dialog closes finds it null
    // and writes nothing.
    Load();
    doc_ = &doc;
    for (int i = 0; i < 12; ++i)
        SetTexteBoite(i, doc.InfosProjet.Texte(i));
    // The option chosen at the last showing is kept, so its comment box is the one shown again.
    AfficherCommentaire();
    Show(true);
    doc_ = nullptr;
}

void InfoProjet::AfficherCommentaire()
{
    const std::pair<int, QRadioButton*> paires[3] = {{9, Choix_Nom}, {10, Choix_Imp}, {11, Choix_Typ}};
    for (const auto& [i, choix] : paires) {
        Boites[i]->setVisible(choix->isChecked());
        Boites[i]->setEnabled(choix->isChecked());
    }
}

void InfoProjet::Choix_Nom_Click() { AfficherCommentaire(); }
void InfoProjet::Choix_imp_Click() { AfficherCommentaire(); }
void InfoProjet::Choix_Typ_Click() { AfficherCommentaire(); }

void InfoProjet::CD_OK_Click()
{
    // Without a document being shown, OK only hides the dialog.
    if (doc_) {
        for (int i = 0; i < 12; ++i)
            doc_->InfosProjet.Texte(i) = TexteBoite(i);
        doc_->Modifie = true;
        emit DocumentModifie();
    }
    Hide();
}

void InfoProjet::CD_Annuler_Click() { Hide(); }

void InfoProjet::CD_Defaut_Click()
{
    // Replacing defaults that exist is confirmed first.
    if (platform::fileExists(CheminDefautsDIPLecture()) &&
        Mess::Montrer(LNG_GetMsg("InfoProjet", "SauverDefaut"), 1, LNG_GetMsg("InfoProjet", "SauverDefautT")) == 2)
        return;
    // The shown texts go into a separate InfosProjet, so the document is not changed by saving
    // defaults.
    InfosProjet montres;
    for (int i = 0; i < 12; ++i)
        montres.Texte(i) = TexteBoite(i);
    EcrireDefautDIP(montres);
}

void InfoProjet::Form_Load()
{
    TraduireForme(QStringLiteral("InfoProjet"));
    PlacerFenetre(*this, 0, 0, 0);
}
