/*
 * A single font-choosing dialog built in code. The sample label's font is the working copy of the
 * choice: each list, check box or size handler edits it through ModifierExemple. Show1 seeds the
 * controls from a font, calls Show(true), and then reads Tag. CmdOK_Click sets Tag to "OK";
 * cancelling or unloading the form clears it. Text typed in the size box stays pending (tag "MOD",
 * pink background) until Enter applies it. Enter with nothing pending accepts the dialog.
 */
#include "parlex/sel_police.h"

#include "language/conversions.h"
#include "language/lng_module.h"
#include "language/nombres.h"
#include "language/zone_travail.h"
#include "platform/system.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The sizes ListeTaille offers. They are kept as text, so ValeurTaille reads them exactly as it
// reads a typed size.
const char* kTailles[] = {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"};

// Sets both the background role and Base, because a line edit paints its field with Base;
// setAutoFillBackground makes the colour show.
void couleurFond(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

// Return and Enter are reported as 13 and swallowed, so the box never acts on them itself. Any
// other key with text is reported by its first character and then typed normally. Keys without
// text, such as the arrows, reach the box unreported.
void BoiteTaille::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        emit KeyPress(13);
        e->accept();
        return;
    }
    const QString t = e->text();
    if (!t.isEmpty())
        emit KeyPress(t.at(0).unicode());
    QLineEdit::keyPressEvent(e);
}

// The left button is reported as 1, the right as 2, and any other as 4.
void LabelExemple::mousePressEvent(QMouseEvent* e)
{
    emit MouseDown(e->button() == Qt::LeftButton ? 1 : e->button() == Qt::RightButton ? 2 : 4);
    QLabel::mousePressEvent(e);
}

SelPolice::SelPolice() : platform::Form(QStringLiteral("SelPolice"))
{
    Label2 = platform::AddControl<QLabel>(this, QStringLiteral("Label2"), 120, 120, 3480, 255);
    TxtNom = platform::AddControl<QLineEdit>(this, QStringLiteral("TxtNom"), 120, 390, 3480, 315);
    ListeNom = platform::AddControl<QListWidget>(this, QStringLiteral("ListeNom"), 120, 750, 3480, 2130);
    Label3 = platform::AddControl<QLabel>(this, QStringLiteral("Label3"), 3720, 120, 1095, 255);
    TxtTaille = platform::AddControl<BoiteTaille>(this, QStringLiteral("TxtTaille"), 3720, 390, 1095, 315);
    ListeTaille = platform::AddControl<QListWidget>(this, QStringLiteral("ListeTaille"), 3720, 750, 1095, 2130);
    Label4 = platform::AddControl<QLabel>(this, QStringLiteral("Label4"), 4935, 120, 1575, 255);
    ChkGras = platform::AddControl<QCheckBox>(this, QStringLiteral("ChkGras"), 4935, 390, 1575, 285);
    ChkItalique = platform::AddControl<QCheckBox>(this, QStringLiteral("ChkItalique"), 4935, 720, 1575, 285);
    ChkSouligne = platform::AddControl<QCheckBox>(this, QStringLiteral("ChkSouligne"), 4935, 1050, 1575, 285);
    ChkBarre = platform::AddControl<QCheckBox>(this, QStringLiteral("ChkBarre"), 4935, 1380, 1575, 285);
    Exemple = platform::AddControl<LabelExemple>(this, QStringLiteral("Exemple"), 120, 3000, 6390, 855);
    CmdAnnuler = platform::AddControl<QPushButton>(this, QStringLiteral("CmdAnnuler"), 2640, 3990, 1815, 435);
    CmdOK = platform::AddControl<QPushButton>(this, QStringLiteral("CmdOK"), 4695, 3990, 1815, 435);
    Label2->setText(QStringLiteral("Police :"));
    Label3->setText(QStringLiteral("Taille :"));
    Label4->setText(QStringLiteral("Style :"));
    ChkGras->setText(QStringLiteral("Gras"));
    ChkItalique->setText(QStringLiteral("Italique"));
    ChkSouligne->setText(QStringLiteral("Souligné"));
    ChkBarre->setText(QStringLiteral("Barré"));
    CmdOK->setText(QStringLiteral("OK"));
    CmdAnnuler->setText(QStringLiteral("Annuler"));
    SetCaption(QStringLiteral("Police de caractères"));
    TxtNom->setReadOnly(true);
    // With sorting on, the row order does not follow fontFamilies. Show1 therefore finds a family
    // by its text, not by its position.
    ListeNom->setSortingEnabled(true);
    for (const char* t : kTailles)
        ListeTaille->addItem(QString::fromLatin1(t));
    Exemple->setFrameShape(QFrame::Panel);
    Exemple->setFrameShadow(QFrame::Sunken);
    Exemple->setWordWrap(true);
    Exemple->setAlignment(Qt::AlignCenter);
    Exemple->setAutoFillBackground(true);
    couleurFond(TxtTaille, QColor(255, 255, 255));
    SetDefaultButton(CmdOK);
    SetCancelButton(CmdAnnuler);
    FixerTaille(*this, 6630, 4560);
    setWindowFlag(Qt::Dialog);

    // currentRowChanged also fires when code sets the row. This is how Show1's setCurrentRow calls
    // reach these handlers.
    connect(ListeNom, &QListWidget::currentRowChanged, this, [this] { ListeNom_Click(); });
    connect(ListeTaille, &QListWidget::currentRowChanged, this, [this] { ListeTaille_Click(); });
    // stateChanged fires only when the state really changes, so Show1's setChecked runs a handler
    // only for a box whose state differs.
    connect(ChkGras, &QCheckBox::stateChanged, this, [this] { ChkGras_Click(); });
    connect(ChkItalique, &QCheckBox::stateChanged, this, [this] { ChkItalique_Click(); });
    connect(ChkSouligne, &QCheckBox::stateChanged, this, [this] { ChkSouligne_Click(); });
    connect(ChkBarre, &QCheckBox::stateChanged, this, [this] { ChkBarre_Click(); });
    connect(TxtTaille, &BoiteTaille::KeyPress, this, &SelPolice::TxtTaille_KeyPress);
    connect(CmdOK, &QPushButton::clicked, this, &SelPolice::CmdOK_Click);
    connect(CmdAnnuler, &QPushButton::clicked, this, &SelPolice::CmdAnnuler_Click);
    connect(Exemple, &LabelExemple::MouseDown, this, &SelPolice::Exemple_MouseDown);
}

// One dialog serves every call. The QPointer turns null if the form is deleted, and the next call
// then builds a new one.
SelPolice& SelPolice::Instance()
{
    static QPointer<SelPolice> instance;
    if (!instance)
        instance = new SelPolice();
    return *instance;
}

void SelPolice::Form_Load()
{
    TraduireForme(QStringLiteral("SelPolice"));
    PlacerFenetre(*this, 0, 0, 0);
    {
        // With the list's signals blocked, clearing and refilling it runs no ListeNom_Click and
        // leaves the sample's family alone.
        const QSignalBlocker bloque(ListeNom);
        ListeNom->clear();
        ListeNom->addItems(platform::fontFamilies());
    }
    ExempleDefaut = QStringLiteral("Aa Bb Cc Dd Ee Ff Gg Ii Jj Kk Ll Mm Nn Oo Pp Qq Rr Ss Tt Uu Vv Ww Xx Yy Zz "
                                   "1234567890 + - * / @");
    ExempleLangue = LNG_GetMsg("SelPolice", "KeyPhrase");
    Exemple->setText(ExempleDefaut);
    // An empty tag means the sample is not on white, so the next non-left click paints it white.
    Exemple->setProperty("Tag", QString());
    TailleEnAttente(false);
}

void SelPolice::Form_Unload(int16_t& Cancel)
{
    (void)Cancel;
    // Clearing Tag makes a Show1 that ends by unloading the form return the given font, just as
    // Cancel does.
    Tag.clear();
}

QFont SelPolice::Show1(const std::optional<QFont>& police)
{
    Load();
    // With no font given, the dialog's own font is the starting point. The sample is set first, so
    // the handlers that the row and check changes below trigger edit that font.
    const QFont donnee = police ? *police : font();
    QFont f = donnee;
    Exemple->setFont(f);
    TxtNom->setText(f.family());
    // Only an exact family name selects a row. With no match, the current row stays as it was, and
    // TxtNom still shows the font's family.
    for (int i = 0; i < ListeNom->count(); ++i) {
        if (ListeNom->item(i)->text() == f.family()) {
            ListeNom->setCurrentRow(i);
            break;
        }
    }
    TxtTaille->setText(NombreGeneralAffiche(f.pointSizeF(), 6));
    for (int i = 0; i < ListeTaille->count(); ++i) {
        // The comparison is exact: a size such as 10.5 selects no row and appears only in the box.
        if (ValeurTaille(ListeTaille->item(i)->text()) == f.pointSizeF()) {
            ListeTaille->setCurrentRow(i);
            break;
        }
    }
    // A row already current runs no handler: the sample already has that value.
    ChkGras->setChecked(f.bold());
    ChkItalique->setChecked(f.italic());
    ChkSouligne->setChecked(f.underline());
    ChkBarre->setChecked(f.strikeOut());
    // Setting the sample again after the handlers leaves it exactly equal to the starting font.
    Exemple->setFont(f);
    Tag.clear();
    Show(true);
    // Tag is "OK" only after CmdOK_Click, whether from the button or from Enter in the size box;
    // otherwise the starting font comes back.
    return Tag == QLatin1String("OK") ? Exemple->font() : donnee;
}

void SelPolice::ModifierExemple(const std::function<void(QFont&)>& changement)
{
    // QFont is a value, so the sample changes only when the edited copy is set back.
    QFont f = Exemple->font();
    changement(f);
    Exemple->setFont(f);
}

void SelPolice::ListeNom_Click()
{
    if (ListeNom->currentRow() < 0)
        return;
    TxtNom->setText(ListeNom->currentItem()->text());
    ModifierExemple([this](QFont& f) { f.setFamily(TxtNom->text()); });
}

void SelPolice::ListeTaille_Click()
{
    if (ListeTaille->currentRow() < 0)
        return;
    TxtTaille->setText(ListeTaille->currentItem()->text());
    // ValeurTaille gives 0 for unreadable text, and a size of 0 or below leaves the sample's size
    // alone.
    const double t = ValeurTaille(TxtTaille->text());
    if (t > 0)
        ModifierExemple([t](QFont& f) { f.setPointSizeF(t); });
}

void SelPolice::ChkGras_Click()
{
    ModifierExemple([this](QFont& f) { f.setBold(ChkGras->checkState() == Qt::Checked); });
}
void SelPolice::ChkItalique_Click()
{
    ModifierExemple([this](QFont& f) { f.setItalic(ChkItalique->checkState() == Qt::Checked); });
}
void SelPolice::ChkSouligne_Click()
{
    ModifierExemple([this](QFont& f) { f.setUnderline(ChkSouligne->checkState() == Qt::Checked); });
}
void SelPolice::ChkBarre_Click()
{
    ModifierExemple([this](QFont& f) { f.setStrikeOut(ChkBarre->checkState() == Qt::Checked); });
}

void SelPolice::TailleEnAttente(bool attente)
{
    // The property marks typed text not yet applied. TxtTaille_KeyPress reads it to tell
    // Enter-to-apply from Enter-to-accept.
    TxtTaille->setProperty("Tag", attente ? QStringLiteral("MOD") : QString());
    couleurFond(TxtTaille, attente ? QColor(255, 204, 204) : QColor(255, 255, 255));
}

// Example: typing "1" then "4" marks the box pending. The first Enter applies 14 and clears the
// mark; a second Enter accepts the dialog.
void SelPolice::TxtTaille_KeyPress(int KeyAscii)
{
    if (KeyAscii != 13) {
        TailleEnAttente(true);
        return;
    }
    if (TxtTaille->property("Tag").toString().isEmpty()) {
        CmdOK_Click();
        return;
    }
    TailleEnAttente(false);
    // A size the sample cannot take leaves it as it was.
    const double t = ValeurTaille(TxtTaille->text());
    // A size outside (0, 1638] still clears the pending mark above, but the sample keeps its size.
    if (t > 0 && t <= 1638)
        ModifierExemple([t](QFont& f) { f.setPointSizeF(t); });
}

void SelPolice::CmdOK_Click()
{
    Tag = QStringLiteral("OK");
    Hide();
}

void SelPolice::CmdAnnuler_Click()
{
    Tag.clear();
    Hide();
}

// A left click swaps the sample text between the default alphabet and the language's key phrase.
// Any other button toggles the background between white and the form's window colour; the label's
// Tag property records which one is showing.
void SelPolice::Exemple_MouseDown(int Button)
{
    if (Button == 1) {
        Exemple->setText(Exemple->text() != ExempleDefaut ? ExempleDefaut : ExempleLangue);
        return;
    }
    if (Exemple->property("Tag").toString().isEmpty()) {
        Exemple->setProperty("Tag", QStringLiteral("BLANC"));
        couleurFond(Exemple, Qt::white);
    } else {
        Exemple->setProperty("Tag", QString());
        couleurFond(Exemple, palette().color(QPalette::Window));
    }
}

// The box shows the user's decimal mark, so that mark reads back as well as a point.
double SelPolice::ValeurTaille(const QString& texte) { return ValNombreAffiche(texte); }
