/*
 * A single modal message box, built once and reused for every message. Montrer either hands the
 * message to a set responder function or loads the shared window, fills its text and button
 * captions from the language tables, shows it and maps the stored Reponse into the caller's code.
 * The click handlers set Reponse and hide the window, which ends the showing. Form_Resize keeps
 * the inner area at least the designed minimum and moves the controls with its growth.
 */
#include "language/mess.h"

#include "language/arrondi.h"
#include "language/lng_module.h"
#include "language/zone_travail.h"
#include "platform/app.h"
#include "platform/clipboard.h"
#include "platform/text_box.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <cmath>

namespace {

// The smallest inner area and the designed places, in twips.
constexpr int32_t kLargeurMin = 5475;
constexpr int32_t kHauteurMin = 3930;
constexpr int32_t kMessageL = 0, kMessageT = 0, kMessageW = 5472, kMessageH = 3312;
constexpr int32_t kBoutonsT = 3420, kBoutonH = 435, kBoutonW = 1575;
constexpr int32_t kAnnulerL = 2100, kOKL = 3840, kCopierL = 120, kCopierW = 1815;

// The text box shows line breaks of any kind as lines.
QString lignes(const QString& texte)
{
    // "\r\n" is replaced first so that a pair gives one line break, not two; a lone "\r" then
    // becomes "\n". Example: "a\r\nb\rc" gives "a\nb\nc".
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

} // namespace

Mess::Mess() : platform::Form(QStringLiteral("Mess"))
{
    Message = platform::AddControl<QPlainTextEdit>(this, QStringLiteral("Message"), kMessageL, kMessageT, kMessageW,
                                                   kMessageH);
    // Read-only with selection flags: the user can select and copy the text but not change it.
    Message->setReadOnly(true);
    Message->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Copier = platform::AddControl<QPushButton>(this, QStringLiteral("Copier"), kCopierL, kBoutonsT, kCopierW, kBoutonH);
    Annuler = platform::AddControl<QPushButton>(this, QStringLiteral("Annuler"), kAnnulerL, kBoutonsT, kBoutonW,
                                                kBoutonH);
    OK = platform::AddControl<QPushButton>(this, QStringLiteral("OK"), kOKL, kBoutonsT, kBoutonW, kBoutonH);
    Copier->setText(QStringLiteral("Copier"));
    Annuler->setText(QStringLiteral("Annuler"));
    OK->setText(QStringLiteral("OK"));
    SetDefaultButton(OK);
    // The designed inner area; the frame comes around it.
    resize(platform::twipsToPixelsX(kLargeurMin), platform::twipsToPixelsY(kHauteurMin));
    setWindowFlag(Qt::Dialog);

    connect(OK, &QPushButton::clicked, this, &Mess::OK_Click);
    connect(Annuler, &QPushButton::clicked, this, &Mess::Annuler_Click);
    connect(Copier, &QPushButton::clicked, this, &Mess::Copier_Click);
}

Mess& Mess::Instance()
{
    // Never destroyed: the box lives as long as the program.
    static QPointer<Mess> instance;
    // A QPointer becomes null when its object is destroyed, so a box deleted elsewhere is built
    // anew here.
    if (!instance)
        instance = new Mess();
    return *instance;
}

namespace {

Mess::Repondeur& repondeur()
{
    // Empty until DefinirRepondeur sets it; an empty std::function tests false in Montrer.
    static Mess::Repondeur r;
    return r;
}

// The value Montrer returns for the answer given (1: OK or Oui, anything else: the second).
int16_t Retour(int16_t Button, int16_t Reponse)
{
    // Example: Button 4 with the Non click leaves Reponse 0, which gives 7; Button 1 with OK gives
    // 1.
    if (Button == 1)
        return Reponse == 1 ? 1 : 2;
    if (Button == 4)
        return Reponse == 1 ? 6 : 7;
    return 1;
}

} // namespace

void Mess::DefinirRepondeur(Repondeur r) { repondeur() = std::move(r); }

int16_t Mess::Montrer(const QString& Prompt, int16_t Button, const QString& Title)
{
    // The responder's answer goes through Retour like a click, so any value but 1 gives the second
    // answer.
    if (repondeur())
        return Retour(Button, repondeur()(Prompt, Button, Title));
    Mess& m = Instance();
    // Loading translates the window; the captions set below must come after it.
    m.Load();
    m.Message->setPlainText(lignes(Prompt));
    m.SetCaption(Title);
    // Reset so that Escape or the close box, which never pass through OK_Click, leave 0 and so the
    // second answer.
    m.Reponse = 0;
    const bool deux = Button == 1 || Button == 4;
    if (Button == 4) {
        m.OK->setText(LNG_GetMsg("Mess", "TxtOui"));
        m.Annuler->setText(LNG_GetMsg("Mess", "TxtNon"));
    } else {
        m.OK->setText(LNG_GetMsg("Mess", "TxtOK"));
        m.Annuler->setText(LNG_GetMsg("Mess", "TxtAnnuler"));
    }
    m.Annuler->setVisible(deux);
    m.Annuler->setEnabled(deux);
    // With one button the cancel role falls to OK; for such a Button, Retour gives 1 whatever
    // Reponse holds.
    m.SetCancelButton(deux ? m.Annuler : m.OK);

    m.Show(true);
    return Retour(Button, m.Reponse);
}

void Mess::OK_Click()
{
    // Hide ends the modal showing, and Montrer then reads Reponse.
    Reponse = 1;
    Hide();
}

void Mess::Annuler_Click()
{
    Reponse = 0;
    Hide();
}

void Mess::Copier_Click() { platform::setClipboardText(platform::plainTextOf(Message)); }

void Mess::Form_Load()
{
    TraduireForme(QStringLiteral("Mess"));
    PlacerFenetre(*this, 3, 0, 0);
}

void Mess::Form_Activate() { OK->setFocus(); }

void Mess::Form_Resize()
{
    // Move below can raise another resize; the flag stops that nested call from laying out twice.
    if (enMiseEnPage_)
        return;
    enMiseEnPage_ = true;
    // Example: Width 5715 and ScaleWidth 5475 give bord 120; Height 4470 and ScaleHeight 3930 then
    // give titre 4470 - 3930 - 240 = 300.
    const int32_t bord = ArrondiI32((Width() - ScaleWidth()) / 2.0);
    const int32_t titre = Height() - ScaleHeight() - 2 * bord;
    int32_t dx = ScaleWidth() - kLargeurMin;
    int32_t dy = ScaleHeight() - kHauteurMin;
    if (dx < 0 || dy < 0) {
        // Outer sizes, so given to the frame; whole pixels at least as large as the smallest
        // inner area.
        const auto pixelsEntiers = [](int32_t twips, int32_t parPixel) {
            // Rounds up to whole pixels. At 12 twips per pixel, 5475 twips is 456.25 pixels, so
            // 457 pixels, or 5484 twips.
            return int32_t(std::ceil(double(twips) / parPixel)) * parPixel;
        };
        const int32_t largeur = dx < 0 ? pixelsEntiers(kLargeurMin, platform::twipsPerPixelX()) + 2 * bord : Width();
        const int32_t hauteur =
            dy < 0 ? pixelsEntiers(kHauteurMin, platform::twipsPerPixelY()) + 2 * bord + titre : Height();
        Move(Left(), Top(), largeur, hauteur);
        // Once the window is back at the minimum, the controls go at their designed places.
        dx = std::max(0, dx);
        dy = std::max(0, dy);
    }
    // The text takes all the growth; the answer buttons move right and down, the copy button only
    // down.
    platform::PlaceControl(Message, kMessageL, kMessageT, kMessageW + dx, kMessageH + dy);
    platform::PlaceControl(Annuler, kAnnulerL + dx, kBoutonsT + dy, kBoutonW, kBoutonH);
    platform::PlaceControl(OK, kOKL + dx, kBoutonsT + dy, kBoutonW, kBoutonH);
    platform::PlaceControl(Copier, kCopierL, kBoutonsT + dy, kCopierW, kBoutonH);
    enMiseEnPage_ = false;
}
