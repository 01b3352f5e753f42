/*
 * Reads the desktop's view of the program's windows from X and compares it with what the tests
 * expect, each check giving a text of what differs. The layout check reads the type editor and its
 * three views once, then reports all faults together through Ecarts. BorneModale keeps a modal
 * loop from blocking the run: its timer hides every form still shown modal once the delay is
 * spent. DansSaBoucleModale relies on it while a menu command sits in a dialogue's modal loop, and
 * a 20 ms poll inside that loop runs the gesture once the dialogue is modal and active.
 */
#include "tests/bureau/mesures_bureau.h"
#include "language/zone_travail.h"

#include "platform/form.h"
#include "typeeditor/type_compo_edit.h"
#include "typeeditor/vues_type.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <utility>

// winId() gives the widget a native window if it has none yet, so calling this on a hidden widget
// creates one.
unsigned long IdX(QWidget& w) { return static_cast<unsigned long>(w.winId()); }

// Formats in hexadecimal without padding: 255 gives "0x255" as "0xff".
QString Hex(unsigned long id) { return QStringLiteral("0x%1").arg(id, 0, 16); }

std::string Non(const char* quoi, const FenetreX& f) { return std::string(quoi) + ": " + f.decrire(); }

std::string EcartOuverteSurLEcran(const char* nom, const FenetreX& f, const RacineX& r)
{
    if (!f.ouverte())
        return Non(nom, f) + " (not shown by the desktop)";
    // Checked before the screen bounds: a full-screen frame can still fit the screen, and it is
    // reported all the same.
    if (f.etatsNet.contains(QLatin1String("_NET_WM_STATE_FULLSCREEN")))
        return Non(nom, f) + " (full screen)";
    // QRect::contains on a rectangle holds only when it lies wholly inside, so a frame one pixel
    // over an edge fails.
    if (!r.ecran.contains(f.cadre()))
        return Non(nom, f) + " (beyond the screen " + Rect(r.ecran).toStdString() + ")";
    return {};
}

std::string EcartCadre(const char* nom, const FenetreX& f, const QRect& attendu)
{
    if (f.cadre() != attendu)
        return std::string(nom) + "'s frame is " + Rect(f.cadre()).toStdString() + " where it should be "
            + Rect(attendu).toStdString();
    return {};
}

bool Proche(const QRect& a, const QRect& b)
{
    // Each edge separately: a right edge of 100 against 101 passes, against 102 fails.
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1
        && std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
}

std::string EcartActive(QWidget& w, const RacineX& r)
{
    if (r.active != IdX(w)) {
        // Which of the program's windows it is, and whether the program has it shown.
        std::string qui;
        // internalWinId is read only for widgets already created, so naming the active window
        // makes no new native window.
        for (QWidget* x : QApplication::topLevelWidgets())
            if (x->testAttribute(Qt::WA_WState_Created) && x->internalWinId() == r.active)
                qui = " (" + x->objectName().toStdString() + ", " + (x->isVisible() ? "shown" : "hidden")
                    + " by the program" + Non("", LireFenetre(r.active)) + ")";
        return "the active window is " + Hex(r.active).toStdString() + qui + ", not " + Hex(IdX(w)).toStdString() + " ("
            + w.objectName().toStdString() + ")";
    }
    if (QApplication::activeWindow() != &w)
        return "Qt's active window is "
            + (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != &w)
        return "the keyboard focus is in " + (focus ? focus->window()->objectName().toStdString() : "no window");
    return {};
}

std::string EcartDisposition(TypeCompoEdit& ed)
{
    const RacineX r = LireRacine();
    const FenetreX editeur = LireFenetre(IdX(ed));
    const FenetreX face = LireFenetre(IdX(ed.Vue(TypeCompoEditVue::Face)));
    const FenetreX dessus = LireFenetre(IdX(ed.Vue(TypeCompoEditVue::Dessus)));
    const FenetreX gauche = LireFenetre(IdX(ed.Vue(TypeCompoEditVue::Gauche)));
    const std::pair<const char*, const FenetreX*> fenetres[] = {
        {"the editor", &editeur}, {"the face view", &face}, {"the view from below", &dessus}, {"the view from the right", &gauche}};
    Ecarts ecarts;
    // If any window is not shown, its frame means nothing, so the first such window ends the check
    // before frames are compared.
    for (const auto& [nom, f] : fenetres)
        if (!f->ouverte())
            return Non(nom, *f) + " (not shown by the desktop)";
    for (const auto& [nom, f] : fenetres)
        ecarts += EcartOuverteSurLEcran(nom, *f, r);
    // Each of the six pairs among the four windows is tested once.
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = i + 1; j < 4; ++j)
            if (fenetres[i].second->cadre().intersects(fenetres[j].second->cadre()))
                ecarts += std::string(fenetres[i].first) + " and " + fenetres[j].first + " overlap by "
                    + Rect(fenetres[i].second->cadre() & fenetres[j].second->cadre()).toStdString();
    const QRect z = r.zone;
    ecarts += EcartCadre("the editor", editeur, QRect(z.topLeft(), editeur.cadre().size()));
    const int W = editeur.cadre().width(), H = editeur.cadre().height();
    // b is the mean side border and titre the rest of the vertical borders: gauche=droite=4,
    // haut=28, bas=4 give b=4, titre=24.
    const int b = (face.gauche + face.droite) / 2, titre = face.haut + face.bas - 2 * b;
    // The square picture takes the smaller inner side; with W=800, H=600 and the borders above,
    // s=min(792, 568)=568.
    const int s = std::min(W - 2 * b, H - 2 * b - titre);
    // The face view fills the zone from the editor's bottom-right corner; the view from below ends
    // at that corner's height, above it; the view from the right ends at the editor's right edge,
    // below it.
    const QRect attendus[] = {QRect(z.x() + W, z.y() + H, z.width() - W, z.height() - H),
                              QRect(z.x() + W, z.y() + H - (2 * b + s + titre), z.width() - W, 2 * b + s + titre),
                              QRect(z.x() + W - (2 * b + s), z.y() + H, 2 * b + s, z.height() - H)};
    // fenetres[i + 1] skips the editor; a frame within Proche passes, otherwise the exact expected
    // frame is shown.
    for (size_t i = 0; i < 3; ++i)
        if (!Proche(fenetres[i + 1].second->cadre(), attendus[i]))
            ecarts += EcartCadre(fenetres[i + 1].first, *fenetres[i + 1].second, attendus[i]);
    return ecarts.tout;
}

std::string AttendreOuverte(const char* nom, QWidget& w)
{
    return Attendre([&] {
        const FenetreX f = LireFenetre(IdX(w));
        // Attendre keeps polling while this text is not empty.
        return f.ouverte() ? std::string() : Non(nom, f);
    });
}

BorneModale::BorneModale(int delaiMs) : delaiMs_(delaiMs)
{
    // The timer repeats: after its first timeout it fires again at whatever interval Finir last
    // set.
    QObject::connect(&minuterie_, &QTimer::timeout, [this] { Finir(); });
    Relancer();
}

void BorneModale::Finir()
{
    std::string cachees;
    // Only forms reporting IsShownModal are hidden; their names are joined for the report.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<platform::Form*>(w); f && f->IsShownModal()) {
            cachees += (cachees.empty() ? "" : ", ") + f->Name().toStdString();
            f->Hide();
        }
    if (!cachees.empty())
        depassee_ += (depassee_.empty() ? "" : "; ") + std::string("still in the modal loop of ") + cachees + " "
            + std::to_string(delaiMs_ / 1000) + " s on: hidden to end it";
    // Anything shown modal from now on is past the bound already.
    minuterie_.start(1000);
}

void TavrinSurLeBureau::SetUp()
{
    // The placement rules are set before the window is made, so its first placement follows them.
    DefinirReglesPlacement(ReglesPlacement::Tavrin);
    e = std::make_unique<FenetreEssai>();
    t = e->t.get();
    ASSERT_EQ(AttendreOuverte("the main window", *t), "");
}

// Runs `depuis`'s menu entry that shows `dialogue` in its own modal loop, as for a user; once the
// dialogue is shown modal and the desktop has given it the keys, `geste` runs, once. Within a
// bound, before the gesture and after it: past it the dialogue's loop is ended, so that the rest
// of the run goes on. What went wrong, with what was seen last; empty when `geste` ran and the
// command returned.
std::string DansSaBoucleModale(const char* nom, platform::Form& depuis, const char* commande,
                               platform::Form& dialogue, const std::function<void()>& geste)
{
    // fait makes the gesture run once; vu keeps the last observation for the failure text.
    bool fait = false;
    std::string vu = "nothing read";
    BorneModale borne;
    QTimer guet;
    guet.setInterval(20);
    QObject::connect(&guet, &QTimer::timeout, [&] {
        if (fait)
            return;
        const bool montre = dialogue.isVisible(), modal = dialogue.IsShownModal();
        // Its X window only once shown: asking for it earlier would make one.
        const unsigned long id = montre ? IdX(dialogue) : 0;
        const unsigned long active = LireRacine().active;
        // All three must hold together; until then the poll records what it saw and tries again 20
        // ms later.
        if (!montre || !modal || active != id) {
            vu = "the active window was " + Hex(active).toStdString() + ", " + nom + " (" + Hex(id).toStdString()
                + ") shown=" + (montre ? "yes" : "no") + ", modal=" + (modal ? "yes" : "no");
            return;
        }
        fait = true;
        // Stopped so that no further poll fires during the gesture's own event processing.
        guet.stop();
        // The gesture's own waits are bounded; the dialogue's closing after it is bounded anew.
        borne.Suspendre();
        geste();
        borne.Relancer();
    });
    guet.start();
    platform::setTestMode(false);
    // The guard sets test mode back on every way out of this function.
    const auto retour = qScopeGuard([] { platform::setTestMode(true); });
    // Click returns only when the dialogue's modal loop ends; the poll and the bound both fire
    // from inside that loop.
    depuis.Click(QString::fromLatin1(commande));
    guet.stop();
    // The bound was reached: fait tells whether the dialogue hung after the gesture or was never
    // seen ready for it.
    if (!borne.Depassee().empty())
        return fait ? std::string(nom) + " did not close after the gesture; " + borne.Depassee()
                    : "never saw " + std::string(nom) + " active on the desktop: " + vu + "; " + borne.Depassee();
    if (!fait)
        return "never saw " + std::string(nom) + " active on the desktop before the command returned: " + vu;
    return {};
}
