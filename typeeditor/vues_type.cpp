#include "typeeditor/vues_type.h"

#include "language/lng_module.h"
#include "platform/app.h"
#include "platform/surface.h"

#include <QFont>

namespace {

const char* const NomsVues[3] = { "TypeCompoEditVFace", "TypeCompoEditVDessus", "TypeCompoEditVGauche" };

constexpr int32_t FondChoix = 0xC0FFFF;

} // namespace

// ---- The view windows ----

TypeCompoEditVue::TypeCompoEditVue(Sorte sorte, const std::array<TypeCompoEditVue*, 3>& Autres)
    : platform::Form(QString::fromLatin1(NomsVues[sorte])), sorte_(sorte), autres_(Autres)
{
    setWindowFlag(Qt::Tool, true);
    // Pictures only: the keys stay with the editor, even where a desktop gives the focus to
    // the window it maps last.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus, true);
    setAttribute(Qt::WA_ShowWithoutActivating);
    ImageVue = platform::AddControl<platform::PictureBox>(this, QStringLiteral("ImageVue"), 0, 0, 100, 100);
    ImageVue->surface().FontName = QStringLiteral("Arial");
    setWindowTitle(QString::fromLatin1(NomsVues[sorte]));
    int32_t l, t, w, h;
    PlaceConception(sorte, l, t, w, h);
    MoveInside(l, t, w, h);
}

void TypeCompoEditVue::PlaceConception(Sorte sorte, int32_t& l, int32_t& t, int32_t& w, int32_t& h)
{
    switch (sorte) {
    case Face: l = 11760, t = 3825, w = 3450, h = 3255; break;
    case Dessus: l = 11760, t = 330, w = 3450, h = 2820; break;
    case Gauche: l = 8565, t = 3825, w = 2850, h = 2955; break;
    }
}

void TypeCompoEditVue::Form_Load()
{
    TraduireForme(Name());
    // A window closed with its close box comes back at its design place and size, blank
    // until the next drawing: what it showed may be of a type no longer current.
    int32_t l, t, w, h;
    PlaceConception(sorte_, l, t, w, h);
    MoveInside(l, t, w, h);
    ImageVue->surface().Cls();
    ImageVue->Refresh();
}

void TypeCompoEditVue::Form_Resize()
{
    if (WindowState() == 1)
        return;
    // The windows' frames are alike (b on each side, t more on top), so "the view from the
    // right's width is the view from below's height less t" makes their pictures' width and
    // height equal. Sizes are compared inside the frames and in pixels, so that neither the
    // frame nor a twip rounding starts an endless chain.
    const int w = width(), h = height();
    ImageVue->setGeometry(0, 0, w, h);
    // A size the desktop reports while the program still sets the view down is the desktop's
    // late answer to an earlier request, which the watch undoes: the other views do not take it
    // up (both would then keep it).
    if (SizedByDesktop() && SettlingFrame())
        return;
    auto taille = [](TypeCompoEditVue* v, int nw, int nh) {
        if (!v || (v->width() == nw && v->height() == nh))
            return;
        v->resize(nw, nh);
        // The other window follows at once, whether or not its own resize event comes now.
        v->Form_Resize();
    };
    TypeCompoEditVue* face = autres_[Face];
    TypeCompoEditVue* dessus = autres_[Dessus];
    TypeCompoEditVue* gauche = autres_[Gauche];
    switch (sorte_) {
    case Face:
        if (dessus)
            taille(dessus, w, dessus->height());
        if (gauche)
            taille(gauche, gauche->width(), h);
        break;
    case Dessus:
        if (face)
            taille(face, w, face->height());
        if (gauche)
            taille(gauche, h, gauche->height());
        break;
    case Gauche:
        if (face)
            taille(face, face->width(), h);
        if (dessus)
            taille(dessus, dessus->width(), w);
        break;
    }
}

void TypeCompoEditVue::Form_Unload(int16_t& Cancel)
{
    (void)Cancel;
    if (QuandFermee)
        QuandFermee();
}

// ---- The picker ----

TypeCompoEditChoixImg::TypeCompoEditChoixImg() : platform::Form(QStringLiteral("TypeCompoEditChoixImg"))
{
    setWindowFlag(Qt::Tool, true);
    for (int i = 0; i < 8; ++i) {
        auto* p = platform::AddControl<platform::PictureBox>(this, QStringLiteral("Choix"), 720 * (i % 4),
                                                             720 * (i / 4), 735, 735, i);
        p->surface().BackColor = FondChoix;
        p->surface().Cls();
        connect(p, &platform::PictureBox::mousePressed, this, [this, i] { Choix_Click(int16_t(i)); });
        Choix[size_t(i)] = p;
    }
    setFixedSize(platform::twipsToPixelsX(2895), platform::twipsToPixelsY(1455));
}

void TypeCompoEditChoixImg::Form_Load()
{
    TraduireForme(Name());
    Tag = QStringLiteral("-1");
}

void TypeCompoEditChoixImg::Choix_Click(int16_t Index)
{
    Tag = QString::number(Index);
    Hide();
}

int16_t TypeCompoEditChoixImg::Choisir(int32_t Left, int32_t Top,
                                       const std::function<void(platform::PictureBox&, int16_t)>& Preparer)
{
    Load();
    for (int16_t i = 0; i < 8; ++i) {
        Preparer(*Choix[size_t(i)], i);
        Choix[size_t(i)]->Refresh();
    }
    Move(Left, Top);
    Tag = QStringLiteral("-1");
    Show(true);
    // Closed with its close box, the picker is unloaded: nothing was chosen.
    if (!IsLoaded())
        return -1;
    bool ok = false;
    const int v = Tag.toInt(&ok);
    return ok && v >= 0 && v <= 7 ? int16_t(v) : int16_t(-1);
}
