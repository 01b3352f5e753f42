// The editor window: its controls and menus, its load and close, the view windows and
// their menu entries, and the layout of the French and English names.
#include "typeeditor/type_compo_edit.h"

#include "language/lng_module.h"
#include "language/mess.h"
#include "output/page_web.h"
#include "language/retraduction.h"
#include "language/zone_travail.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/mouse.h"
#include "platform/surface.h"
#include "typeeditor/controles_dialogue.h"
#include "typeeditor/hote_type_compo_edit.h"
#include "typeeditor/regle_impr.h"
#include "typeeditor/type_compo_edit_importer.h"
#include "typeeditor/type_compo_edit_nouv.h"

#include <QTimer>
#include <QWindow>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QUrl>
#include <QFont>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <algorithm>

namespace {

constexpr int32_t LargeurClient = 8040;
constexpr int32_t HauteurClient = 6900;
constexpr int32_t GrisFond = 0xC0C0C0;
constexpr int ZoomsMenu[4] = { 1, 2, 5, 10 };

// The opening's layout: how often the frames are read while it goes on, and once they have
// held; the readings that make a hold, and those a view must stand elsewhere than the layout
// put it to be the user's doing rather than the desktop's.
constexpr int TicDispositionMs = 100;
constexpr int TicVeilleDispositionMs = 500;
constexpr int LecturesTenuesDisposition = 5;
constexpr int LecturesGesteDisposition = 3;

// The frame the program holds for a window (drawn, or foreseen before the desktop framed it),
// in pixels.
QMargins CadreTenuEditeur(const platform::Form& f)
{
    const QRect g = f.geometry();
    const int gauche = g.x() - platform::twipsToPixelsX(f.Left());
    const int haut = g.y() - platform::twipsToPixelsY(f.Top());
    return QMargins(gauche, haut, platform::twipsToPixelsX(f.Width()) - g.width() - gauche,
                    platform::twipsToPixelsY(f.Height()) - g.height() - haut);
}

// Faces of the glyph buttons: one distinct arrow or symbol per command.
const QString GlypheXPlus = QStringLiteral("\u25B6");
const QString GlypheXMoins = QStringLiteral("\u25C0");
const QString GlypheYPlus = QStringLiteral("\u25BC");
const QString GlypheYMoins = QStringLiteral("\u25B2");
const QString GlypheZPlus = QStringLiteral("\u21E7");
const QString GlypheZMoins = QStringLiteral("\u21E9");

} // namespace

TypeCompoEdit::TypeCompoEdit(HoteTypeCompoEdit& Hote) : platform::Form(QStringLiteral("TypeCompoEdit")), Hote_(Hote)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, platform::colorFromRgbValue(GrisFond));
    setPalette(pal);
    // The menu bar first: the controls are placed below it.
    CreerMenus();
    CreerControles();
    ConnecterCommandes();
    for (QWidget* w : std::initializer_list<QWidget*> {
             Choix_PX, Choix_PY, Label_PX, Label_PY, CD_Pastille_Nouveau, CD_Pastille_Supprimer,
             CD_Pastille_Bouger_XPlus, CD_Pastille_Bouger_XMoins, CD_Pastille_Bouger_YPlus, CD_Pastille_Bouger_YMoins,
             Choix_PCalT, Label_PDiamT, CD_Pastille_Bouger_TPlus, CD_Pastille_Bouger_TMoins, Choix_PPX, Choix_PPY,
             Choix_PPZ, Label_PPX, Label_PPY, Label_PPZ, Choix_STX, Choix_STY, Choix_STZ, Choix_SAngle, Label_STX,
             Label_STY, Label_STZ, Label_SAngle, CD_Solide_Bouger_AnglePLus, CD_Solide_Bouger_AngleMoins })
        bandesConception_.push_back({ w, !w->isHidden(), w->isEnabled() });
    for (QLabel* l : { Label_SX, Label_SY, Label_SZ, Label_STX, Label_STY, Label_STZ })
        textesSolide_.push_back({ l, l->text(), l->toolTip() });
    for (QLineEdit* c : { Choix_SX, Choix_SY, Choix_SZ, Choix_STX, Choix_STY, Choix_STZ })
        textesSolide_.push_back({ c, QString(), c->toolTip() });
    FixerTaille(*this, LargeurClient, HauteurClient + platform::pixelsToTwipsY(MenuBar()->sizeHint().height()));

    for (int i = 0; i < 3; ++i) {
        vuesPossedees_[size_t(i)] = std::make_unique<TypeCompoEditVue>(TypeCompoEditVue::Sorte(i), vues_);
        vues_[size_t(i)] = vuesPossedees_[size_t(i)].get();
        QAction* entree = EntreeVue(TypeCompoEditVue::Sorte(i));
        vues_[size_t(i)]->QuandFermee = [this, entree] {
            entree->setChecked(false);
            // A view the user closes ends the opening's layout: nothing lays the others out after.
            FinirDisposition();
        };
    }
    // While the editor opens, the layout is made again each time the desktop frames one of its
    // windows, with the frames it drew rather than those it had said beforehand.
    for (platform::Form* f : { static_cast<platform::Form*>(this), static_cast<platform::Form*>(vues_[0]),
                               static_cast<platform::Form*>(vues_[1]), static_cast<platform::Form*>(vues_[2]) })
        connect(f, &platform::Form::framed, this, [this] { SuivreDisposition(true); });

    // A language change rebuilds the texts the window makes itself, the caption among them:
    // the translation of the form gives it without the library's path.
    EnregistrerRetraduction(Name(), [](platform::Form& f) {
        auto* e = qobject_cast<TypeCompoEdit*>(&f);
        if (!e)
            return;
        e->TitreBibliotheque();
        e->Choix_SCouleur3D->setToolTip(LNG_GetMsg("TypeCompoEdit", "ChoixSCouleur3D.TTT") + QStringLiteral(" [") +
                                        NomCouleur(CouleurFond(e->Choix_SCouleur3D)) + QStringLiteral("]"));
        e->Actu_TypeCompo();
        e->Actu_Solide();
        e->Bi_Adj();
    });
}

TypeCompoEdit::~TypeCompoEdit() = default;

// ---- Construction ----

namespace {

// A menu entry whose check mark is managed by its handler.
QAction* Entree(platform::Form& f, QMenu* menu, const char* nom, const char* legende, std::function<void()> action,
                bool cochable = false, int index = -1)
{
    QAction* a = f.AddMenuItem(menu, QString::fromLatin1(nom), QString::fromUtf8(legende), index);
    a->setCheckable(cochable);
    if (!action) {
        // A command of work still to come: present, but not offered yet.
        a->setEnabled(false);
        return a;
    }
    QObject::connect(a, &QAction::triggered, &f, [a, action] {
        if (a->isCheckable()) {
            const QSignalBlocker b(a);
            a->setChecked(!a->isChecked());
        }
        action();
    });
    return a;
}

QLabel* Etiquette(QWidget* parent, const char* nom, int32_t l, int32_t t, int32_t w, int32_t h, const char* texte)
{
    QLabel* e = CreerControle<QLabel>(parent, nom, l, t, w, h);
    e->setText(QString::fromUtf8(texte));
    return e;
}

QPushButton* Bouton(QWidget* parent, const char* nom, int32_t l, int32_t t, const char* texte)
{
    QPushButton* b = CreerControle<QPushButton>(parent, nom, l, t, 1215, 375);
    b->setText(QString::fromUtf8(texte));
    return b;
}

QPushButton* Glyphe(QWidget* parent, const char* nom, int32_t l, int32_t t, const QString& face)
{
    QPushButton* b = CreerControle<QPushButton>(parent, nom, l, t, 435, 435);
    b->setText(face);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(14);
    b->setFont(f);
    return b;
}

QLineEdit* Champ(QWidget* parent, const char* nom, int32_t l, int32_t t)
{
    QLineEdit* c = CreerControle<QLineEdit>(parent, nom, l, t, 855, 315);
    TypeCompoEdit::DefinirCouleurFond(c, TypeCompoEdit::Blanc);
    return c;
}

} // namespace

void TypeCompoEdit::CreerMenus()
{
    QMenu* f = AddMenu(nullptr, QStringLiteral("M_Fichier"), QStringLiteral("&Fichier"));
    M_FichierNouveau = Entree(*this, f, "M_FichierNouveau", "Nouveau", [this] { M_FichierNouveau_Click(); });
    M_FichierOuvrir = Entree(*this, f, "M_FichierOuvrir", "Ouvrir...", [this] { M_FichierOuvrir_Click(); });
    M_FichierOuvrir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    M_FichierEnregistrer = Entree(*this, f, "M_FichierEnregistrer", "Enregistrer", [this] { M_FichierEnregistrer_Click(); });
    M_FichierEnregistrer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    M_FichierEnregistrer->setEnabled(false);
    M_FichierEnregistrerSous =
        Entree(*this, f, "M_FichierEnregistrerSous", "Enregistrer sous...", [this] { M_FichierEnregistrerSous_Click(); });
    f->addSeparator()->setObjectName(QStringLiteral("M_FichierSep1"));
    M_FichierFermer = Entree(*this, f, "M_FichierFermer", "Fermer", [this] { M_FichierFermer_Click(); });

    QMenu* e = AddMenu(nullptr, QStringLiteral("M_Edition"), QStringLiteral("&Edition"));
    M_EditionCOpier = Entree(*this, e, "M_EditionCOpier", "Copier", [this] { M_EditionCopier_Click(); });
    M_EditionColler = Entree(*this, e, "M_EditionColler", "Coller", [this] { M_EditionColler_Click(); });
    M_EditionColler->setShortcut(QKeySequence(Qt::Key_F6));
    e->addSeparator()->setObjectName(QStringLiteral("M_Sep5"));
    M_EditionImporter = Entree(*this, e, "M_EditionImporter", "Importer...", [this] { M_EditionImporter_Click(); });
    M_EditionImporter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    e->addSeparator()->setObjectName(QStringLiteral("M_Sep3"));
    M_Bilingue = Entree(*this, e, "M_Bilingue", "Affichage bilingue", [this] {
        M_Bilingue->setChecked(!M_Bilingue->isChecked());
        Bi_Adj();
    }, true);
    M_BilingueInfo = Entree(*this, e, "M_BilingueInfo", "A propos de l'affichage bilingue...", [] {
        Mess::Montrer(LNG_GetMsg("TypeCompoEdit", "BilingueInfoMsg"), 0, LNG_GetMsg("TypeCompoEdit", "BilingueInfoTitre"));
    });

    QMenu* v = AddMenu(nullptr, QStringLiteral("M_Vues"), QStringLiteral("&Affichage"));
    M_VueFace = Entree(*this, v, "M_VueFace", "Vue de face", [this] { M_VueFace_Click(); }, true);
    M_VueDessus = Entree(*this, v, "M_VueDessus", "Vue de dessous", [this] { M_VueDessus_Click(); }, true);
    M_VueGauche = Entree(*this, v, "M_VueGauche", "Vue de droite", [this] { M_VueGauche_Click(); }, true);
    v->addSeparator()->setObjectName(QStringLiteral("M_Sep4"));
    M_AffichageAuto = Entree(*this, v, "M_AffichageAuto", "Tracé automatique", [this] { M_AffichageAuto_Click(); }, true);
    M_AffichageTracer = Entree(*this, v, "M_AffichageTracer", "Tracer", [this] { M_AffichageTracer_Click(); });
    M_AffichageTracer->setShortcut(QKeySequence(Qt::Key_F5));
    M_AffichageTracer3D =
        Entree(*this, v, "M_AffichageTracer3D", "Aperçu 3D...", [this] { M_AffichageTracer3D_Click(); });
    M_AffichageExportSTL = Entree(*this, v, "M_AffichageExportSTL", "Exporter au format STL...",
                                  [this] { M_AffichageExportSTL_Click(); });
    v->addSeparator()->setObjectName(QStringLiteral("M_Sep6"));
    for (size_t i = 0; i < M_Zoom.size(); ++i) {
        const int z = ZoomsMenu[i];
        M_Zoom[i] = Entree(*this, v, "M_Zoom", QStringLiteral("Zoom x%1").arg(z).toUtf8().constData(),
                           [this, z] { M_Zoom_Click(int16_t(z)); }, true, z);
    }

    QMenu* m = AddMenu(nullptr, QStringLiteral("M_Mesure"), QStringLiteral("&Mesure"));
    M_MesureConseil = Entree(*this, m, "M_MesureConseil", "Conseils...", [this] { M_MesureConseil_Click(); });
    m->addSeparator()->setObjectName(QStringLiteral("M_Sep2"));
    M_MesureImprimer =
        Entree(*this, m, "M_MesureImprimer", "Imprimer les règles...", [this] { M_MesureImprimer_Click(); });

    QMenu* a = AddMenu(nullptr, QStringLiteral("M_AIde"), QStringLiteral("&?"));
    M_AideAide = Entree(*this, a, "M_AideAide", "Aide", [this] { M_AideAide_Click(); });
    M_AideAide->setShortcut(QKeySequence(Qt::Key_F1));
}

void TypeCompoEdit::CreerControles()
{
    // ---- Type ----
    Label_Etirable = Etiquette(this, "Label_Etirable", 60, 120, 2400, 315, "Composant classique");
    LabelFR = Etiquette(this, "LabelFR", 2520, 120, 615, 315, "FR");
    LabelEN = Etiquette(this, "LabelEN", 3240, 120, 615, 315, "EN");
    CD_TypeCompo_Modifier = Bouton(this, "CD_TypeCompo_Modifier", 4260, 60, "Modifier");
    CD_TypeCompo_Nouveau = Bouton(this, "CD_TypeCompo_Nouveau", 5520, 60, "Nouveau");
    CD_TypeCompo_Supprimer = Bouton(this, "CD_TypeCompo_Supprimer", 6780, 60, "Supprimer");
    Label1 = Etiquette(this, "Label1", 60, 630, 870, 315, "ID :");
    Label2 = Etiquette(this, "Label2", 60, 1110, 870, 315, "Catégorie :");
    Choix_ID = CreerControle<QComboBox>(this, "Choix_ID", 960, 600, 2175, 315);
    Choix_ID_Alias = CreerControle<QComboBox>(this, "Choix_ID_Alias", 3240, 600, 2175, 315);
    Choix_Categ = CreerControle<QLabel>(this, "Choix_Categ", 960, 1080, 2175, 315);
    Choix_Categ_Alias = CreerControle<QLabel>(this, "Choix_Categ_Alias", 3240, 1080, 2175, 315);
    for (QLabel* l : { Choix_Categ, Choix_Categ_Alias }) {
        l->setAutoFillBackground(true);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        DefinirCouleurFond(l, Blanc);
        l->installEventFilter(this);
    }
    connect(Choix_ID, &QComboBox::currentIndexChanged, this, [this] { Choix_ID_Change(); });
    connect(Choix_ID_Alias, &QComboBox::currentIndexChanged, this, [this] { Choix_ID_Alias_Change(); });

    CD_TypeCompo_Bouger_YMoins = Glyphe(this, "CD_TypeCompo_Bouger_YMoins", 6000, 540, GlypheYMoins);
    CD_TypeCompo_Bouger_ZPlus = Glyphe(this, "CD_TypeCompo_Bouger_ZPlus", 7020, 540, GlypheZPlus);
    Retourner = Glyphe(this, "Retourner", 6480, 540, QStringLiteral("\u21C5"));
    // Inverser changes the sign of Y, which runs down the face view: top to bottom.
    Inverser = Glyphe(this, "Inverser", 7560, 540, QStringLiteral("\u21D5"));
    CD_TypeCompo_Bouger_XMoins = Glyphe(this, "CD_TypeCompo_Bouger_XMoins", 5520, 1020, GlypheXMoins);
    CD_TypeCompo_Bouger_YPlus = Glyphe(this, "CD_TypeCompo_Bouger_YPlus", 6000, 1020, GlypheYPlus);
    CD_TypeCompo_Bouger_XPlus = Glyphe(this, "CD_TypeCompo_Bouger_XPlus", 6480, 1020, GlypheXPlus);
    CD_TypeCompo_Bouger_ZMoins = Glyphe(this, "CD_TypeCompo_Bouger_ZMoins", 7020, 1020, GlypheZMoins);
    Inverser2 = Glyphe(this, "Inverser2", 7560, 1020, QStringLiteral("\u21D4"));

    // ---- Pads ----
    Choix_Pastille = CreerControle<QListWidget>(this, "Choix_Pastille", 60, 1740, 5295, 1230);
    connect(Choix_Pastille, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r >= 0)
            Choix_Pastille_Click();
    });
    CD_Pastille_Nouveau = Bouton(this, "CD_Pastille_Nouveau", 5520, 1740, "Ajouter");
    CD_Pastille_Supprimer = Bouton(this, "CD_Pastille_Supprimer", 6780, 1740, "Supprimer");
    CD_Pastille_Bouger_YMoins = Glyphe(this, "CD_Pastille_Bouger_YMoins", 6000, 2220, GlypheYMoins);
    CD_Pastille_Bouger_ZPlus = Glyphe(this, "CD_Pastille_Bouger_ZPlus", 7020, 2220, QStringLiteral("\u2295"));
    CD_Pastille_Bouger_TPlus = Glyphe(this, "CD_Pastille_Bouger_TPlus", 7560, 2220, QStringLiteral("\u25C9"));
    CD_Pastille_Bouger_XMoins = Glyphe(this, "CD_Pastille_Bouger_XMoins", 5520, 2700, GlypheXMoins);
    CD_Pastille_Bouger_YPlus = Glyphe(this, "CD_Pastille_Bouger_YPlus", 6000, 2700, GlypheYPlus);
    CD_Pastille_Bouger_XPlus = Glyphe(this, "CD_Pastille_Bouger_XPlus", 6480, 2700, GlypheXPlus);
    CD_Pastille_Bouger_ZMoins = Glyphe(this, "CD_Pastille_Bouger_ZMoins", 7020, 2700, QStringLiteral("\u2296"));
    CD_Pastille_Bouger_TMoins = Glyphe(this, "CD_Pastille_Bouger_TMoins", 7560, 2700, QStringLiteral("\u25CB"));
    Choix_PTyp = CreerControle<platform::PictureBox>(this, "Choix_PTyp", 60, 3300, 735, 735);
    Label_PX = Etiquette(this, "Label_PX", 840, 3360, 900, 315, "X :");
    Label_PY = Etiquette(this, "Label_PY", 1740, 3360, 900, 315, "Y :");
    Label_PDiam = Etiquette(this, "Label_PDiam", 2640, 3360, 900, 315, "Diam. :");
    Label_PDiamT = Etiquette(this, "Label_PDiamT", 3540, 3360, 900, 315, "Trou :");
    Label_PPX = Etiquette(this, "Label_PPX", 5340, 3360, 900, 315, "Patte X :");
    Label_PPY = Etiquette(this, "Label_PPY", 6240, 3360, 900, 315, "Patte Y :");
    Label_PPZ = Etiquette(this, "Label_PPZ", 7140, 3360, 900, 315, "Patte Z :");
    Choix_PX = Champ(this, "Choix_PX", 840, 3720);
    Choix_PY = Champ(this, "Choix_PY", 1740, 3720);
    Choix_PCal = Champ(this, "Choix_PCal", 2640, 3720);
    Choix_PCalT = Champ(this, "Choix_PCalT", 3540, 3720);
    Check_Patte = CreerControle<QCheckBox>(this, "Check_Patte", 4500, 3720, 810, 315);
    Check_Patte->setText(QStringLiteral("Patte"));
    connect(Check_Patte, &QCheckBox::toggled, this, [this] { Check_Patte_Click(); });
    Choix_PPX = Champ(this, "Choix_PPX", 5340, 3720);
    Choix_PPY = Champ(this, "Choix_PPY", 6240, 3720);
    Choix_PPZ = Champ(this, "Choix_PPZ", 7140, 3720);

    // ---- Solids ----
    Choix_Solide = CreerControle<QListWidget>(this, "Choix_Solide", 60, 4380, 5295, 1230);
    connect(Choix_Solide, &QListWidget::currentRowChanged, this, [this](int r) {
        if (r >= 0)
            Choix_Solide_Click();
    });
    CD_Solide_Nouveau = Bouton(this, "CD_Solide_Nouveau", 5520, 4380, "Ajouter");
    CD_Solide_Supprimer = Bouton(this, "CD_Solide_Supprimer", 6780, 4380, "Supprimer");
    CD_Solide_Bouger_YMoins = Glyphe(this, "CD_Solide_Bouger_YMoins", 6000, 4860, GlypheYMoins);
    CD_Solide_Bouger_ZPlus = Glyphe(this, "CD_Solide_Bouger_ZPlus", 7020, 4860, GlypheZPlus);
    // With Y running down the face view, a greater angle turns the solid clockwise there.
    CD_Solide_Bouger_AnglePLus = Glyphe(this, "CD_Solide_Bouger_AnglePLus", 7560, 4860, QStringLiteral("\u21BB"));
    CD_Solide_Bouger_XMoins = Glyphe(this, "CD_Solide_Bouger_XMoins", 5520, 5340, GlypheXMoins);
    CD_Solide_Bouger_YPlus = Glyphe(this, "CD_Solide_Bouger_YPlus", 6000, 5340, GlypheYPlus);
    CD_Solide_Bouger_XPlus = Glyphe(this, "CD_Solide_Bouger_XPlus", 6480, 5340, GlypheXPlus);
    CD_Solide_Bouger_ZMoins = Glyphe(this, "CD_Solide_Bouger_ZMoins", 7020, 5340, GlypheZMoins);
    CD_Solide_Bouger_AngleMoins = Glyphe(this, "CD_Solide_Bouger_AngleMoins", 7560, 5340, QStringLiteral("\u21BA"));
    Choix_STyp = CreerControle<platform::PictureBox>(this, "Choix_STyp", 60, 5940, 735, 735);
    Label_SCouleur3D = Etiquette(this, "Label_SCouleur3D", 840, 6000, 900, 315, "Couleur :");
    Label_SX = Etiquette(this, "Label_SX", 1740, 6000, 900, 315, "X :");
    Label_SY = Etiquette(this, "Label_SY", 2640, 6000, 900, 315, "Y :");
    Label_SZ = Etiquette(this, "Label_SZ", 3540, 6000, 900, 315, "Z :");
    Label_STX = Etiquette(this, "Label_STX", 4440, 6000, 900, 315, "TX :");
    Label_STY = Etiquette(this, "Label_STY", 5340, 6000, 900, 315, "TY :");
    Label_STZ = Etiquette(this, "Label_STZ", 6240, 6000, 900, 315, "TZ :");
    Label_SAngle = Etiquette(this, "Label_SAngle", 7140, 6000, 900, 315, "Angle :");
    Choix_SCouleur3D = CreerControle<QLabel>(this, "Choix_SCouleur3D", 840, 6360, 855, 315);
    Choix_SCouleur3D->setAutoFillBackground(true);
    Choix_SCouleur3D->setFrameShape(QFrame::Panel);
    Choix_SCouleur3D->setFrameShadow(QFrame::Sunken);
    DefinirCouleurFond(Choix_SCouleur3D, Blanc);
    Choix_SX = Champ(this, "Choix_SX", 1740, 6360);
    Choix_SY = Champ(this, "Choix_SY", 2640, 6360);
    Choix_SZ = Champ(this, "Choix_SZ", 3540, 6360);
    Choix_STX = Champ(this, "Choix_STX", 4440, 6360);
    Choix_STY = Champ(this, "Choix_STY", 5340, 6360);
    Choix_STZ = Champ(this, "Choix_STZ", 6240, 6360);
    Choix_SAngle = Champ(this, "Choix_SAngle", 7140, 6360);

    // ---- Quick selection, over the pad band ----
    SelRapide_Label = CreerControle<QLabel>(this, "SelRapide_Label", 960, 1080, 2175, 315);
    SelRapide_Label_Alias = CreerControle<QLabel>(this, "SelRapide_Label_Alias", 3240, 1080, 2175, 315);
    SelRapide_Liste = CreerControle<QListWidget>(this, "SelRapide_Liste", 3240, 1380, 2175, 4935);
    SelRapide_Liste_Alias = CreerControle<QListWidget>(this, "SelRapide_Liste_Alias", 960, 1380, 2175, 4935);
    for (QLabel* l : { SelRapide_Label, SelRapide_Label_Alias }) {
        l->setAutoFillBackground(true);
        DefinirCouleurFond(l, 0xC0FFFF);
        l->setFrameShape(QFrame::Panel);
        l->hide();
    }
    for (QListWidget* l : { SelRapide_Liste, SelRapide_Liste_Alias }) {
        l->hide();
        l->installEventFilter(this);
    }
    // Run once the list has finished with the press: the handlers refill or hide the list.
    platform::connectItemPress(SelRapide_Liste, this, [this] { SelRapide_Liste_MouseDown(); });
    platform::connectItemPress(SelRapide_Liste_Alias, this, [this] { SelRapide_Liste_Alias_MouseDown(); });
}

TypeCompoEditChoixImg& TypeCompoEdit::ChoixImg()
{
    if (!choixImg_)
        choixImg_ = std::make_unique<TypeCompoEditChoixImg>();
    return *choixImg_;
}

// ---- Backgrounds ----

int32_t TypeCompoEdit::CouleurFond(const QWidget* w)
{
    return platform::rgbValue(w->palette().color(qobject_cast<const QLineEdit*>(w) ? QPalette::Base : QPalette::Window));
}

void TypeCompoEdit::DefinirCouleurFond(QWidget* w, int32_t couleur)
{
    QPalette p = w->palette();
    const QColor c = platform::colorFromRgbValue(couleur);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(!qobject_cast<QLineEdit*>(w));
}

// ---- Load and close ----

bool TypeCompoEdit::Modifie() const { return M_FichierEnregistrer->isEnabled(); }

void TypeCompoEdit::MarquerModifie() { M_FichierEnregistrer->setEnabled(true); }

void TypeCompoEdit::Form_Load()
{
    TraduireForme(Name());
    // A reloaded window starts as a new one: nothing of the last library shows.
    Liste_TypeCompoEdit.clear();
    ViderAffichage();
    SelRapide_Liste_LostFocus();
    M_Bilingue->setChecked(false);
    M_AffichageAuto->setChecked(true);
    for (size_t i = 0; i < M_Zoom.size(); ++i)
        M_Zoom[i]->setChecked(i == 0);
    for (QAction* a : { M_VueFace, M_VueDessus, M_VueGauche })
        a->setChecked(true);

    Bi_Adj();
    Liste_CatTavrinTVT.clear();
    Liste_CatAliasTavrinTVT.clear();
    MajListesEnCours = false;
    NomFichierBibliotheque_.clear();
    SetCaption(LNG_GetMsg("TypeCompoEdit", "MeCaption2"));
    M_FichierEnregistrer->setEnabled(false);
    PlacerFenetre(*this, 1, 0, 0);
    show();
    raise();
    const auto vues = { TypeCompoEditVue::Dessus, TypeCompoEditVue::Gauche, TypeCompoEditVue::Face };
    // Views only hidden by the last close come back in their normal state (see MontrerVue).
    for (auto s : vues)
        Vue(s).Load();
    // Laid out before they are shown: a window manager still mapping a window may keep it
    // where it was first shown.
    OuvrirDisposition();
    for (auto s : vues) {
        MontrerVue(s, true);
        EntreeVue(s)->setChecked(true);
    }
    // The views are shown after the editor, which keeps the keys.
    raise();
    activateWindow();
    Actu_TypeCompo();
}

void TypeCompoEdit::PlacerVues()
{
    const ZoneEcran z = ZonePlacement();
    const int32_t W = Width(), H = Height();
    const int32_t ZL = int32_t(z.Left), ZT = int32_t(z.Top), ZW = int32_t(z.Width), ZH = int32_t(z.Height);
    // A work area too small for the views still gives them a size the toolkit accepts.
    const int32_t min = platform::pixelsToTwipsX(1);
    TypeCompoEditVue& face = Vue(TypeCompoEditVue::Face);
    face.Move(ZL + W, ZT + H, std::max(min, ZW - W), std::max(min, ZH - H));
    const int32_t b = (face.Width() - face.ScaleWidth()) / 2;
    const int32_t t = face.Height() - 2 * b - face.ScaleHeight();
    const int32_t s = std::max(min, std::min(W - 2 * b, H - 2 * b - t));
    TypeCompoEditVue& dessus = Vue(TypeCompoEditVue::Dessus);
    const int32_t hd = 2 * b + s + t;
    dessus.Move(ZL + W, ZT + H - hd, std::max(min, ZW - W), hd);
    TypeCompoEditVue& gauche = Vue(TypeCompoEditVue::Gauche);
    const int32_t wg = 2 * b + s;
    gauche.Move(ZL + W - wg, ZT + H, wg, std::max(min, ZH - H));
}

void TypeCompoEdit::OuvrirDisposition()
{
    dispositionOuverte_ = true;
    placesVues_ = {};
    Disposer();
    if (!ticDisposition_) {
        ticDisposition_ = new QTimer(this);
        connect(ticDisposition_, &QTimer::timeout, this, [this] { SuivreDisposition(false); });
    }
    ticDisposition_->start(TicDispositionMs);
}

std::array<QMargins, 4> TypeCompoEdit::CadresTenus() const
{
    return { CadreTenuEditeur(*this), CadreTenuEditeur(*vues_[0]), CadreTenuEditeur(*vues_[1]),
             CadreTenuEditeur(*vues_[2]) };
}

void TypeCompoEdit::Disposer()
{
    // Moving a view may bring the desktop's framing of another at once: laid out again after.
    const QScopedValueRollback<bool> garde(enDisposition_, true);
    for (int fois = 0; fois < 4; ++fois) {
        refaireDisposition_ = false;
        PlacerVues();
        if (!refaireDisposition_)
            break;
    }
    cadresDisposition_ = CadresTenus();
    for (size_t i = 0; i < vues_.size(); ++i) {
        PlaceVue& p = placesVues_[i];
        if (!p.donnees.contains(vues_[i]->geometry()))
            p.donnees.append(vues_[i]->geometry());
        p.ailleurs = 0;
    }
    lecturesTenues_ = 0;
}

bool TypeCompoEdit::GesteSurUneVue() const
{
    return std::any_of(placesVues_.begin(), placesVues_.end(),
                       [](const PlaceVue& p) { return p.ailleurs >= LecturesGesteDisposition; });
}

void TypeCompoEdit::SuivreDisposition(bool cadrage)
{
    if (!dispositionOuverte_)
        return;
    if (enDisposition_) {
        refaireDisposition_ = refaireDisposition_ || cadrage;
        return;
    }
    const std::array<platform::Form*, 4> fenetres { this, vues_[0], vues_[1], vues_[2] };
    // Hidden, minimised or maximised, a window is no longer laid out; nor a view the user has
    // moved or sized, even when a frame drawn late would have it placed again.
    const bool hors = std::any_of(fenetres.begin(), fenetres.end(),
                                  [](platform::Form* f) { return !f->isVisible() || f->WindowState() != 0; });
    if (hors || GesteSurUneVue()) {
        FinirDisposition();
        return;
    }
    bool toutesCadrees = true;
    for (platform::Form* f : fenetres) {
        f->RefreshFrame();
        toutesCadrees = f->FrameKnown() && toutesCadrees;
    }
    const std::array<QMargins, 4> cadres = CadresTenus();
    if (cadrage || cadres != cadresDisposition_) {
        Disposer();
        ticDisposition_->start(TicDispositionMs);
        return;
    }
    // Each view framed stands at a place the layout gave it, or has been put elsewhere since:
    // the desktop's own moves are undone by the settling of its frame within a few readings,
    // the user's stay.
    for (size_t i = 0; i < vues_.size(); ++i) {
        PlaceVue& p = placesVues_[i];
        const bool donnee = p.donnees.contains(vues_[i]->geometry());
        p.atteinte = p.atteinte || (donnee && vues_[i]->FrameKnown());
        p.ailleurs = p.atteinte && !donnee ? p.ailleurs + 1 : 0;
    }
    if (GesteSurUneVue()) {
        FinirDisposition();
        return;
    }
    if (!toutesCadrees) {
        lecturesTenues_ = 0;
        return;
    }
    if (++lecturesTenues_ < LecturesTenuesDisposition)
        return;
    // Where nothing draws frames, nothing more is to come; elsewhere a frame may still be drawn
    // late, and is looked at less often.
    if (std::all_of(cadres.begin(), cadres.end(), [](const QMargins& m) { return m.isNull(); }))
        FinirDisposition();
    else if (ticDisposition_->interval() != TicVeilleDispositionMs)
        ticDisposition_->start(TicVeilleDispositionMs);
}

void TypeCompoEdit::FinirDisposition()
{
    dispositionOuverte_ = false;
    if (ticDisposition_)
        ticDisposition_->stop();
}

void TypeCompoEdit::Form_Resize()
{
    // The size the editor is given before it is first mapped shows no view: the views are
    // mapped after the editor, as the opening does, so that a desktop hiding the tool windows
    // of inactive windows (KWin) takes them for the editor's own.
    if (!isVisible())
        return;
    const bool reduite = WindowState() == 1;
    for (int i = 0; i < 3; ++i) {
        const auto s = TypeCompoEditVue::Sorte(i);
        const bool voulue = !reduite && EntreeVue(s)->isChecked();
        if (voulue != Vue(s).isVisible())
            MontrerVue(s, voulue);
    }
}

void TypeCompoEdit::changeEvent(QEvent* e)
{
    platform::Form::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && IsLoaded() && isVisible())
        Form_Resize();
}

void TypeCompoEdit::Form_Unload(int16_t& Cancel)
{
    // The close procedure's own unload is not put to it again.
    if (!fermetureEnCours_)
        Cancel = FermerTypeCompoEdit() ? 1 : 0;
}

bool TypeCompoEdit::FermerTypeCompoEdit()
{
    if (!Liste_TypeCompoEdit.empty() && Modifie() &&
        Mess::Montrer(LNG_GetMsg("TypeCompoEdit", "FichierFermerMsg"), 4,
                      LNG_GetMsg("TypeCompoEdit", "FichierFermerTitre")) != 6)
        return true;
    Hide();
    for (auto s : { TypeCompoEditVue::Face, TypeCompoEditVue::Dessus, TypeCompoEditVue::Gauche }) {
        Vue(s).ImageVue->surface().Cls();
        Vue(s).ImageVue->Refresh();
        Vue(s).Hide();
    }
    Liste_TypeCompoEdit.clear();
    FinirDisposition();
    fermetureEnCours_ = true;
    Unload();
    fermetureEnCours_ = false;
    return false;
}

void TypeCompoEdit::Form_Click() { SelRapide_Liste_LostFocus(); }

void TypeCompoEdit::mousePressEvent(QMouseEvent* e)
{
    platform::Form::mousePressEvent(e);
    Form_Click();
}

bool TypeCompoEdit::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        // Enter commits the field. Any other key counts only once it has changed the text
        // (the field's textEdited): Tab, arrows and the like leave the field as it was.
        // The key still reaches the field: the handler only looks at it.
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            ToucheChamp(o, 13);
        else
            toucheTapee_ = k->text().isEmpty() ? int16_t(0) : int16_t(k->text().at(0).unicode());
    } else if (e->type() == QEvent::MouseButtonPress) {
        // Consumed: a label passes presses on to the window, whose click would close the
        // quick selection just opened.
        if (o == Choix_Categ) {
            Choix_Categ_Click();
            return true;
        }
        if (o == Choix_Categ_Alias) {
            Choix_Categ_Alias_Click();
            return true;
        }
        if (o == Choix_SCouleur3D) {
            Choix_SCouleur3D_Click();
            return true;
        }
    } else if (e->type() == QEvent::FocusOut) {
        if (o == SelRapide_Liste)
            SelRapide_Liste_LostFocus();
        else if (o == SelRapide_Liste_Alias)
            SelRapide_Liste_Alias_LostFocus();
    }
    return platform::Form::eventFilter(o, e);
}

// ---- Views ----

QAction* TypeCompoEdit::EntreeVue(TypeCompoEditVue::Sorte s) const
{
    switch (s) {
    case TypeCompoEditVue::Face: return M_VueFace;
    case TypeCompoEditVue::Dessus: return M_VueDessus;
    case TypeCompoEditVue::Gauche: break;
    }
    return M_VueGauche;
}

void TypeCompoEdit::MontrerVue(TypeCompoEditVue::Sorte s, bool visible)
{
    if (visible) {
        // The views belong to the editor: a desktop that hides the tool windows of windows not
        // active (KWin) keeps them while the editor is, whatever the order they were mapped in.
        TypeCompoEditVue& v = Vue(s);
        // A view the desktop iconified with the editor comes back in its normal state: mapped
        // as an icon, some managers (openbox) would iconify its owner again.
        if (v.WindowState() != 0)
            v.SetWindowState(0);
        v.winId();
        if (QWindow* w = v.windowHandle(); w && windowHandle())
            w->setTransientParent(windowHandle());
        v.Show(false);
    } else {
        // A view hidden from Display or by minimising ends the opening's layout.
        FinirDisposition();
        Vue(s).Hide();
    }
}

int TypeCompoEdit::ZoomCoche() const
{
    int z = 1;
    for (size_t i = 1; i < M_Zoom.size(); ++i)
        if (M_Zoom[i]->isChecked())
            z *= ZoomsMenu[i];
    return z;
}

void TypeCompoEdit::TracerVues()
{
    const bool vf = M_VueFace->isChecked(), vd = M_VueDessus->isChecked(), vg = M_VueGauche->isChecked();
    if (!vf && !vd && !vg)
        return;
    TypeCompo* t = TypeCompoEnCours();
    if (!t)
        return;
    const EtatVue& vue = Hote_.VueHote();
    const float E = vue.CoefZoom1 * float(ZoomCoche());
    const Pastille* p = PastilleEnCours();
    const Solide* s = SolideEnCours();
    t->Dess(Vue(TypeCompoEditVue::Face).ImageVue->surface(), Vue(TypeCompoEditVue::Dessus).ImageVue->surface(),
            Vue(TypeCompoEditVue::Gauche).ImageVue->surface(), vf, vd, vg, E, p, s, vue);
    for (auto& v : vues_)
        v->ImageVue->Refresh();
}

void TypeCompoEdit::M_VueFace_Click()
{
    M_VueFace->setChecked(!M_VueFace->isChecked());
    MontrerVue(TypeCompoEditVue::Face, M_VueFace->isChecked());
}

void TypeCompoEdit::M_VueDessus_Click()
{
    M_VueDessus->setChecked(!M_VueDessus->isChecked());
    MontrerVue(TypeCompoEditVue::Dessus, M_VueDessus->isChecked());
}

void TypeCompoEdit::M_VueGauche_Click()
{
    M_VueGauche->setChecked(!M_VueGauche->isChecked());
    MontrerVue(TypeCompoEditVue::Gauche, M_VueGauche->isChecked());
}

void TypeCompoEdit::M_AffichageAuto_Click()
{
    SelRapide_Liste_LostFocus();
    M_AffichageAuto->setChecked(!M_AffichageAuto->isChecked());
}

void TypeCompoEdit::M_AffichageTracer_Click()
{
    SelRapide_Liste_LostFocus();
    TracerVues();
}

void TypeCompoEdit::M_Zoom_Click(int16_t Index)
{
    for (size_t i = 0; i < M_Zoom.size(); ++i)
        M_Zoom[i]->setChecked(ZoomsMenu[i] == Index);
    M_AffichageTracer_Click();
}

// ---- Help ----

void TypeCompoEdit::M_AideAide_Click()
{
    const QString page = Hote_.AdresseManuel();
    if (page.isEmpty())
        return;
    // The editor's own section of the manual.
    if (platform::fileExists(page)) {
        QUrl url = QUrl::fromLocalFile(QFileInfo(page).absoluteFilePath());
        url.setFragment(QStringLiteral("a3"));
        OuvrirPageSignalee(url.toString(), page);
    } else {
        OuvrirPageSignalee(page + QStringLiteral("#a3"), page);
    }
}

// ---- French and English names ----

void TypeCompoEdit::Bi_Adj()
{
    auto largeur = [](QWidget* w, int32_t gauche, int32_t l) {
        const int offset = w->y();
        w->setGeometry(platform::twipsToPixelsX(gauche), offset, platform::twipsToPixelsX(l), w->height());
    };
    auto gaucheDe = [](QWidget* w) { return platform::pixelsToTwipsX(w->x()); };
    const bool bi = M_Bilingue->isChecked();
    const bool anglais = !bi && Hote_.VueHote().LangueAnglaise;
    const bool francais = !bi && !anglais;
    const int32_t lFr = bi ? 2175 : 4455, lEn = bi ? 2175 : 4455, gEn = bi ? 3300 : 1020;
    for (QWidget* w : std::initializer_list<QWidget*> { Choix_ID, Choix_Categ, SelRapide_Label, SelRapide_Liste })
        largeur(w, gaucheDe(w), lFr);
    for (QWidget* w :
         std::initializer_list<QWidget*> { Choix_ID_Alias, Choix_Categ_Alias, SelRapide_Label_Alias, SelRapide_Liste_Alias })
        largeur(w, gEn, lEn);
    Choix_ID->setVisible(!anglais);
    Choix_Categ->setVisible(!anglais);
    Choix_ID_Alias->setVisible(!francais);
    Choix_Categ_Alias->setVisible(!francais);
    LabelFR->setVisible(!anglais);
    LabelEN->setVisible(!francais);
    if (bi) {
        largeur(LabelFR, gaucheDe(LabelFR), 615);
        largeur(LabelEN, 3300, 614);
    } else if (anglais) {
        largeur(LabelEN, 2580, 1335);
    } else {
        largeur(LabelFR, gaucheDe(LabelFR), 1335);
    }
}
