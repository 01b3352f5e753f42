/*
 * Builds and drives the 3D view's settings window: viewpoint fields, angle scroll bars for the
 * view, the object turn and the light, display and mouse modes, and the Tracer command (F5). The
 * picture is a separate Visu3D2 window kept at this window's right edge. Control handlers only
 * refresh their labels and raise RotationModifiee or VueModifiee. Tracer reads every control,
 * turns and projects the shared scene only when a flag is raised or the scene's generation
 * changed, draws in the chosen mode and lowers the flags. Closing by the close box or Fermer
 * empties the scene and hides both windows.
 */
#include "view3d/visu3d.h"

#include "language/arrondi.h"
#include "language/conversions.h"
#include "language/lng_module.h"
#include "language/nombres.h"
#include "language/retraduction.h"
#include "language/zone_travail.h"
#include "platform/app.h"
#include "platform/form_keys.h"
#include "platform/surface.h"
#include "view3d/export3d.h"
#include "view3d/liste_objets3d.h"
#include "view3d/visu3d2.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {

// Designed in pixels of 15 twips.
constexpr int32_t T(int px) { return px * 15; }
// Size of the control area in design pixels, converted by T into twips.
constexpr int kLargeur = 440, kHauteur = 594;
// The system's window colour, behind the drawing.
constexpr int32_t kCouleurFenetre = int32_t(0x80000005u);

// The labels of the bars that use it show the negated bar value, the same sign Tracer gives those
// angles.
QString MoinsValeur(int v) { return QString::number(-v); }

} // namespace

// NombreChamp and TexteChamp convert between a field's shown text and its number, so PlusMoins can
// read, step and write back a value.
float NombreChamp(const QString& texte) { return float(ValNombreAffiche(texte)); }

QString TexteChamp(float valeur) { return AvecMarqueDecimale(FormatNombre3D(valeur)); }

Visu3D& Visu3D::Instance()
{
    // Lives as long as the program once created; unloading only hides it.
    static QPointer<Visu3D> instance;
    if (!instance)
        instance = new Visu3D();
    return *instance;
}

bool Visu3D::Visible()
{
    // Looks through the loaded forms by name instead of calling Instance, so asking whether the
    // view is visible never creates it.
    for (platform::Form* f : platform::LoadedForms())
        if (f->Name() == QLatin1String("Visu3D"))
            return f->isVisible();
    return false;
}

Visu3D::Visu3D() : platform::Form(QStringLiteral("Visu3D"))
{
    using platform::AddControl;
    SetCaption(QStringLiteral("Visualisation 3D"));
    setWindowFlag(Qt::Window);

    QMenu* fichier = AddMenu(nullptr, QStringLiteral("Menu_Fichier"), QStringLiteral("Fichier"));
    QAction* tracer = AddMenuItem(fichier, QStringLiteral("Menu_Tracer"), QStringLiteral("Tracer"));
    tracer->setShortcut(QKeySequence(Qt::Key_F5));
    // With a window context, F5 fires only while this window is the active one.
    tracer->setShortcutContext(Qt::WindowShortcut);
    connect(tracer, &QAction::triggered, this, [this] { Menu_Tracer_Click(); });
    fichier->addSeparator()->setObjectName(QStringLiteral("Menu_Sep"));
    QAction* quitter = AddMenuItem(fichier, QStringLiteral("Menu_Quitter"), QStringLiteral("Fermer"));
    connect(quitter, &QAction::triggered, this, [this] { Menu_Quitter_Click(); });
    // The menu bar's height pushes the controls down and is added to the window's fixed height.
    const int hMenu = MenuBar()->sizeHint().height();

    // The controls sit under the menu bar.
    auto* corps = new QWidget(this);
    corps->setGeometry(0, hMenu, platform::twipsToPixelsX(T(kLargeur)), platform::twipsToPixelsY(T(kHauteur)));

    auto label = [](QWidget* parent, const char* nom, const QString& texte, int x, int y, int w,
                    Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
        auto* l = AddControl<QLabel>(parent, QString::fromLatin1(nom), T(x), T(y), T(w), T(20));
        l->setText(texte);
        l->setAlignment(a);
        return l;
    };
    // Each bar calls its member handler on every value change. Its page step starts at 1 and is
    // later set by PasA_Change.
    auto barre = [this](QWidget* parent, const char* nom, int x, int y, int w, int h, int min, int max,
                        Qt::Orientation o, void (Visu3D::*handler)()) {
        auto* b = AddControl<QScrollBar>(parent, QString::fromLatin1(nom), T(x), T(y), T(w), T(h));
        b->setOrientation(o);
        b->setRange(min, max);
        b->setSingleStep(1);
        b->setPageStep(1);
        connect(b, &QScrollBar::valueChanged, this, [this, handler] { (this->*handler)(); });
        return b;
    };
    auto bouton = [](QWidget* parent, const char* nom, const QString& texte, int x, int y, int w, int h) {
        auto* b = AddControl<QPushButton>(parent, QString::fromLatin1(nom), T(x), T(y), T(w), T(h));
        b->setText(texte);
        // Without auto default, focusing a +/- button or Reset does not take Enter away from
        // Trace.
        b->setAutoDefault(false);
        return b;
    };
    const Qt::Alignment centre = Qt::AlignCenter;

    // ---- Viewpoint ----
    auto* f1 = AddControl<QGroupBox>(corps, QStringLiteral("Frame1"), T(8), T(6), T(424), T(156));
    f1->setTitle(QStringLiteral("Point de vue"));
    struct Champ {
        const char *label, *texte, *moins, *nom, *plus;
        int x, y, wl;
    };
    // Each row is a label, a "-" button, a field 26 further right and a "+" button 92 further
    // right. For example, the X row has wl = 16, so the minus button is at 28, the field at 54 and
    // the plus button at 120.
    const Champ champs[5] = { { "Label1", "X", "VueX_M", "VueX", "VueXP", 10, 22, 16 },
                              { "Label2", "Y", "VueY_M", "VueY", "VueY_P", 10, 50, 16 },
                              { "Label3", "Z", "VueZ_M", "VueZ", "VueZ_P", 10, 78, 16 },
                              { "Label4", "Distance écran", "D_M", "D", "D_P", 156, 22, 100 },
                              { "Label5", "Zoom", "K_M", "K", "K_P", 156, 50, 100 } };
    // Same order as champs, so row i fills member i.
    QLineEdit** cibles[5] = { &VueX, &VueY, &VueZ, &D, &K };
    for (int i = 0; i < 5; ++i) {
        const Champ& c = champs[i];
        label(f1, c.label, QString::fromUtf8(c.texte), c.x, c.y + 1, c.wl);
        const int x = c.x + c.wl + 2;
        QPushButton* m = bouton(f1, c.moins, QStringLiteral("-"), x, c.y, 24, 22);
        QLineEdit* e = AddControl<QLineEdit>(f1, QString::fromLatin1(c.nom), T(x + 26), T(c.y), T(64), T(22));
        QPushButton* p = bouton(f1, c.plus, QStringLiteral("+"), x + 92, c.y, 24, 22);
        *cibles[i] = e;
        connect(e, &QLineEdit::textChanged, this, [this] { Vue_Change(); });
        // Both buttons step their own field by the increment, in opposite directions.
        connect(m, &QPushButton::clicked, this, [this, e] { PlusMoins(e, -1); });
        connect(p, &QPushButton::clicked, this, [this, e] { PlusMoins(e, +1); });
    }
    label(f1, "Label6", QStringLiteral("Rotation :"), 10, 118, 80);
    AngleY = barre(f1, "AngleY", 92, 119, 240, 18, -180, 180, Qt::Horizontal, &Visu3D::AngleY_Change);
    LabelY = label(f1, "LabelY", QStringLiteral("0"), 334, 118, 40, centre);
    label(f1, "Label7", QStringLiteral("Inclinaison :"), 292, 92, 98, Qt::AlignRight | Qt::AlignVCenter);
    // Tilt is limited to ±90 degrees, while the turn about Y covers the full ±180.
    AngleX = barre(f1, "AngleX", 394, 20, 18, 100, -90, 90, Qt::Vertical, &Visu3D::AngleX_Change);
    LabelX = label(f1, "LabelX", QStringLiteral("0"), 378, 126, 40, centre);

    // ---- Object turn and light: three vertical bars each ----
    auto trois = [&](const char* frame, const QString& titre, int x, std::array<const char*, 3> legendes,
                     std::array<QString, 3> textes, std::array<const char*, 3> barres, std::array<const char*, 3> valeurs,
                     std::array<QScrollBar**, 3> b, std::array<QLabel**, 3> v, std::array<void (Visu3D::*)(), 3> h,
                     std::array<int, 3> min, std::array<int, 3> max) {
        auto* f = AddControl<QGroupBox>(corps, QString::fromLatin1(frame), T(x), T(168), T(208), T(150));
        f->setTitle(titre);
        for (int i = 0; i < 3; ++i) {
            const int bx = 28 + 66 * i;
            label(f, legendes[size_t(i)], textes[size_t(i)], bx - 25, 18, 68, centre);
            *b[size_t(i)] = barre(f, barres[size_t(i)], bx, 40, 18, 84, min[size_t(i)], max[size_t(i)], Qt::Vertical,
                                  h[size_t(i)]);
            *v[size_t(i)] = label(f, valeurs[size_t(i)], QStringLiteral("0"), bx - 21, 126, 60, centre);
        }
    };
    trois("Frame2", QStringLiteral("Rotation des objets"), 8, { "Label8", "Label9", "Label10" },
          { QStringLiteral("Axe X"), QStringLiteral("Axe Y"), QStringLiteral("Angle") }, { "RAX", "RAY", "RAR" },
          { "LabelRAX", "LabelRAY", "LabelRAR" }, { &RAX, &RAY, &RAR }, { &LabelRAX, &LabelRAY, &LabelRAR },
          { &Visu3D::RAX_Change, &Visu3D::RAY_Change, &Visu3D::RAR_Change }, { -180, -180, -180 }, { 180, 180, 180 });
    // Light intensity runs from 0 to 255, and both light angles cover ±180 degrees.
    trois("Frame3", QStringLiteral("Lumière"), 224, { "Label11", "Label12", "Label13" },
          { QStringLiteral("Intensité"), QStringLiteral("Angle X"), QStringLiteral("Angle Y") }, { "LI", "LAX", "LAY" },
          { "LabelLI", "LabelLAX", "LabelLAY" }, { &LI, &LAX, &LAY }, { &LabelLI, &LabelLAX, &LabelLAY },
          { &Visu3D::LI_Change, &Visu3D::LAX_Change, &Visu3D::LAY_Change }, { 0, -180, -180 }, { 255, 180, 180 });

    // ---- Display mode and mouse mode ----
    auto* f4 = AddControl<QGroupBox>(corps, QStringLiteral("Frame4"), T(8), T(326), T(208), T(112));
    f4->setTitle(QStringLiteral("Affichage"));
    const char* modes[4] = { "Contours", "Volumes", "Contours puis Volumes", "Volumes puis Contours" };
    // Tracer reads these buttons by index: 0 Contours, 1 Volumes, 2 Contours then Volumes, 3
    // Volumes then Contours.
    for (int i = 0; i < 4; ++i) {
        Visu[size_t(i)] = AddControl<QRadioButton>(f4, QStringLiteral("Visu%1").arg(i + 1), T(10), T(20 + 22 * i),
                                                    T(196), T(20));
        Visu[size_t(i)]->setText(QString::fromUtf8(modes[i]));
    }
    auto* f5 = AddControl<QGroupBox>(corps, QStringLiteral("Frame5"), T(224), T(326), T(208), T(112));
    f5->setTitle(QStringLiteral("Contrôle souris"));
    const char* souris[4] = { "Position du point de vue", "Orientation du point de vue", "Rotation objets",
                              "Orientation de la lumière" };
    for (int i = 0; i < 4; ++i) {
        Option[size_t(i)] = AddControl<QRadioButton>(f5, QStringLiteral("Option%1").arg(i + 1), T(10),
                                                      T(20 + 22 * i), T(196), T(20));
        Option[size_t(i)]->setText(QString::fromUtf8(souris[i]));
        // The mode is numbered from 1, like ModeSouris and the message key ControleSouris1 to
        // ControleSouris4.
        const int16_t mode = int16_t(i + 1);
        // toggled also fires for the button being switched off; only the one switched on updates
        // the explanation.
        connect(Option[size_t(i)], &QRadioButton::toggled, this, [this, mode](bool on) {
            if (on)
                Option_Click(mode);
        });
    }
    Explications = AddControl<QLabel>(corps, QStringLiteral("Explications"), T(8), T(444), T(424), T(46));
    Explications->setWordWrap(true);
    Explications->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // ---- Steps, automatic display, reset and drawing ----
    label(corps, "Label14", QStringLiteral("Incrément coordonnées :"), 8, 497, 160);
    Inc = AddControl<QLineEdit>(corps, QStringLiteral("Inc"), T(170), T(496), T(56), T(22));
    connect(Inc, &QLineEdit::textChanged, this, [this] { Inc_Change(); });
    label(corps, "Label15", QStringLiteral("Incrément angle :"), 8, 525, 160);
    PasA = AddControl<QLineEdit>(corps, QStringLiteral("PasA"), T(170), T(524), T(56), T(22));
    connect(PasA, &QLineEdit::textChanged, this, [this] { PasA_Change(); });
    AffAuto = AddControl<QCheckBox>(corps, QStringLiteral("AffAuto"), T(250), T(496), T(182), T(22));
    AffAuto->setText(QStringLiteral("Affichage Auto"));
    Command1 = bouton(corps, "Command1", QStringLiteral("Reset"), 8, 558, 110, 28);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Trace = bouton(corps, "Trace", QStringLiteral("Tracer (F5)"), 322, 558, 110, 28);
    connect(Trace, &QPushButton::clicked, this, [this] { Trace_Click(); });
    SetDefaultButton(Trace);
    SetCancelButton(Command1);

    // The menu height, measured in pixels, is turned back into twips before being added to the
    // design height.
    FixerTaille(*this, T(kLargeur), T(kHauteur) + platform::pixelsToTwipsY(hMenu));
    // Run here so the labels and bars hold values before the first load; Form_Load runs it again
    // to reset an unloaded view.
    ValeursAuChargement();

    // After a language change the main window asks the view to refresh its own texts.
    EnregistrerRetraduction(QStringLiteral("Visu3D"), [](platform::Form& f) {
        if (auto* v = qobject_cast<Visu3D*>(&f))
            v->Traduire();
    });
}

void Visu3D::ValeursAuChargement()
{
    LI->setValue(204);
    LAX->setValue(0);
    LAY->setValue(0);
    Visu[1]->setChecked(true);
    Option[2]->setChecked(true);
    Inc->setText(QStringLiteral("1"));
    PasA->setText(QStringLiteral("1"));
    AffAuto->setChecked(true);
    RAX->setValue(0);
    // The objects start turned by 90 about Y; Reset (Command1_Click) uses the same value.
    RAY->setValue(90);
    RAR->setValue(0);
    AngleY->setValue(0);
    AngleX->setValue(0);
    VueX->setText(QStringLiteral("0"));
    VueY->setText(QStringLiteral("0"));
    VueZ->setText(QStringLiteral("0"));
    D->setText(QStringLiteral("15"));
    K->setText(QStringLiteral("35"));
    // The labels as the values say (a value already there fires no change).
    LI_Change();
    LAX_Change();
    LAY_Change();
    RAX_Change();
    RAY_Change();
    RAR_Change();
    AngleX_Change();
    AngleY_Change();
    // The PasA text may already read "1" and then fire no change, so the page steps are set back
    // to 1 directly.
    for (QScrollBar* b : { AngleY, AngleX, RAX, RAY, RAR, LAX, LAY })
        b->setPageStep(1);
}

// Returns the first checked mouse mode, numbered from 1; with none checked it gives 3, the
// object-turn mode checked at loading.
int16_t Visu3D::ModeSouris() const
{
    for (int i = 0; i < 4; ++i)
        if (Option[size_t(i)]->isChecked())
            return int16_t(i + 1);
    return 3;
}

void Visu3D::Traduire()
{
    // Called after a language change, so the explanation is fetched again in the new language for
    // the current mode.
    Explications->setText(LNG_GetMsg(QStringLiteral("Visu3D"), QStringLiteral("ControleSouris%1").arg(ModeSouris())));
}

void Visu3D::Option_Click(int16_t mode)
{
    Explications->setText(LNG_GetMsg(QStringLiteral("Visu3D"), QStringLiteral("ControleSouris%1").arg(mode)));
}

void Visu3D::Form_Load()
{
    ValeursAuChargement();
    TraduireForme(QStringLiteral("Visu3D"));
    Traduire();
    // Raising both flags makes the first Tracer turn and project the scene rather than reuse old
    // kept faces.
    Trace3DLibre = true;
    RotationModifiee = true;
    VueModifiee = true;
    // Set directly, because an Inc field already reading "1" fires no Inc_Change.
    PasIncrement3D = 1;
    PlacerFenetre(*this, 1, 0, 0);
    // Placed beside this window before it is shown: a window manager still mapping a window
    // may keep it where it was first shown.
    Visu3D2& image = Visu3D2::Instance();
    // The picture closed alone leaves the keys to these settings, still open.
    platform::setCompanions(*this, image);
    image.Load();
    PlacerImage(image);
    image.Show(false);
    // Placed again once this window is framed: its frame was only foreseen, and a manager
    // may draw it otherwise (metacity's borders).
    connect(
        this, &platform::Form::framed, this,
        [this] {
            if (Visu3D2::Existe() && Visu3D2::Instance().isVisible())
                PlacerImage(Visu3D2::Instance());
        },
        Qt::SingleShotConnection);
}

void Visu3D::PlacerImage(Visu3D2& image)
{
    // The picture is placed only while its WindowState is 0; in any other state it is left where
    // it is.
    if (image.WindowState() != 0)
        return;
    // The picture keeps its inside, whatever frame the desktop draws; worked out again once its
    // frame is drawn, where it was only foreseen (a first opening borrows another kind's).
    image.PlaceFromFrames([this, &image] {
        // The picture's left edge is this window's right edge.
        const int32_t gauche = Left() + Width();
        // The frame's thickness: the picture's outer width less its inner width.
        const int32_t cadre = image.Width() - image.ScaleWidth();
        int32_t largeur = image.ScaleWidth();
        // On a work area too narrow for both windows side by side (1024 pixels), the picture
        // is narrowed to the area's right edge rather than run off the screen or, where the
        // manager keeps windows whole, be pushed over this window's controls.
        constexpr int32_t kLargeurMin = 3000;
        const ZoneEcran z = ZonePlacement();
        const double droite = z.Left + z.Width;
        if (z.Width > 0 && gauche + cadre + largeur > droite)
            largeur = std::max(kLargeurMin, int32_t(std::floor(droite - gauche))) - cadre;
        image.Move(gauche, Top());
        // Only the inner width changes; the inner height is kept.
        image.SizeInside(largeur, image.ScaleHeight());
    });
}

void Visu3D::Montrer(const QString& vueX, const QString& vueY, const QString& vueZ, int16_t rar, const QString& k)
{
    // Loaded first, so the values set here are not replaced by those at loading.
    Load();
    // AffAuto is off while the five values are set and is checked again only once all of them are
    // in place.
    AffAuto->setChecked(false);
    VueX->setText(vueX);
    VueY->setText(vueY);
    VueZ->setText(vueZ);
    RAR->setValue(rar);
    K->setText(k);
    AffAuto->setChecked(true);
    Show(false);
    if (Visu3D2::Existe())
        PlacerImage(Visu3D2::Instance());
}

void Visu3D::changeEvent(QEvent* e)
{
    platform::Form::changeEvent(e);
    // Minimising or restoring this window reaches Form_Resize here, so the picture follows this
    // window's state.
    if (e->type() == QEvent::WindowStateChange)
        Form_Resize();
}

void Visu3D::Form_Resize()
{
    if (!IsLoaded() || !Visu3D2::Existe())
        return;
    Visu3D2& image = Visu3D2::Instance();
    // In state 1 the picture is hidden; in any other state it is shown again if this window is
    // visible.
    if (WindowState() == 1)
        image.Hide();
    else if (isVisible())
        image.Show(false);
}

void Visu3D::Form_Unload(int16_t& Cancel)
{
    (void)Cancel;
    // Clear gives the scene a new generation, so the next Tracer turns and projects it afresh
    // rather than painting faces it no longer has.
    if (Scene3DExiste())
        Scene3D().Clear();
    Hide();
    if (Visu3D2::Existe())
        Visu3D2::Instance().Hide();
}

void Visu3D::Menu_Quitter_Click()
{
    if (Scene3DExiste())
        Scene3D().Clear();
    if (Visu3D2::Existe())
        Visu3D2::Instance().Hide();
    Hide();
}

void Visu3D::Inc_Change()
{
    int16_t n = 0;
    // A negative step is accepted and simply reverses the +/- buttons. Zero, or text
    // TenterArrondiI16 cannot take, leaves the previous step.
    if (TenterArrondiI16(ValNombreAffiche(Inc->text()), n) && n != 0)
        PasIncrement3D = n;
}

void Visu3D::PasA_Change()
{
    // A scroll bar takes steps of 1 to 32767 only; any other step is left unused.
    int16_t n = 0;
    if (TenterArrondiI16(ValNombreAffiche(PasA->text()), n) && n > 0)
        for (QScrollBar* b : { AngleY, AngleX, RAX, RAY, RAR, LAX, LAY })
            b->setPageStep(n);
}

void Visu3D::LAX_Change() { LabelLAX->setText(MoinsValeur(LAX->value())); }
void Visu3D::LAY_Change() { LabelLAY->setText(MoinsValeur(LAY->value())); }
// Integer percentage of the 0 to 255 intensity. For example, the default 204 shows 204 × 100 / 255
// = 80%.
void Visu3D::LI_Change() { LabelLI->setText(QString::number(LI->value() * 100 / 255) + QLatin1Char('%')); }

void Visu3D::RAX_Change()
{
    LabelRAX->setText(MoinsValeur(RAX->value()));
    RotationModifiee = true;
}

void Visu3D::RAY_Change()
{
    LabelRAY->setText(MoinsValeur(RAY->value()));
    RotationModifiee = true;
}

void Visu3D::RAR_Change()
{
    LabelRAR->setText(MoinsValeur(RAR->value()));
    RotationModifiee = true;
}

void Visu3D::AngleX_Change()
{
    LabelX->setText(MoinsValeur(AngleX->value()));
    VueModifiee = true;
}

void Visu3D::AngleY_Change()
{
    LabelY->setText(QString::number(AngleY->value()));
    VueModifiee = true;
}

void Visu3D::PlusMoins(QLineEdit* champ, int sens)
{
    // For example, "12" with a step of 5 and sens -1 becomes 7. The new text fires the field's
    // textChanged like typing would.
    champ->setText(TexteChamp(float(ValNombreAffiche(champ->text()) + double(sens) * PasIncrement3D)));
}

// Each setValue and setText fires its change handler, which raises the matching modified flags.
// Light intensity and the two mode groups are left as they are.
void Visu3D::Command1_Click()
{
    AngleY->setValue(0);
    AngleX->setValue(0);
    RAR->setValue(180);
    RAX->setValue(0);
    RAY->setValue(90);
    LAX->setValue(0);
    LAY->setValue(0);
    VueX->setText(QStringLiteral("12"));
    VueY->setText(QStringLiteral("8"));
    VueZ->setText(QStringLiteral("-40"));
    D->setText(QStringLiteral("15"));
    K->setText(QStringLiteral("35"));
}

void Visu3D::Tracer()
{
    // Cleared first, so a call that returns early reports nothing drawn.
    Dernier = {};
    // Guards against a second Tracer starting from events processed inside doEvents below while
    // this one runs.
    if (!Trace3DLibre)
        return;
    Trace3DLibre = false;
    Visu3D2* image = &Visu3D2::Instance();
    if (!image->isVisible()) {
        // Closed by its close box: loaded again beside this window, as at this window's
        // opening, rather than at its own design place over these controls.
        if (!image->IsLoaded()) {
            image->Load();
            PlacerImage(*image);
        }
        image->Show(false);
        // A picture just shown is drawn from a fresh turn and projection rather than from the kept
        // faces.
        RotationModifiee = true;
        VueModifiee = true;
    }
    QPointer<Visu3D> moi(this);
    QPointer<Visu3D2> img(image);
    // Lets pending events run, for example the shown picture's first paint, before drawing.
    platform::doEvents();
    // Pending messages may have closed the view, its picture window, or released the scene.
    if (!moi)
        return;
    if (!img || !IsLoaded() || !Scene3DExiste()) {
        // Reopened for the next call; when the view itself is gone there is nothing left to
        // release.
        Trace3DLibre = true;
        return;
    }
    ListeObjets3D& scene = Scene3D();
    // Another scene than the one last drawn (an export or a builder replaced it): its
    // vertices were never projected and it has no kept faces.
    if (scene.Generation() != generationTracee_)
        RotationModifiee = true;
    platform::Surface& s = img->Image3D->surface();
    s.BackColor = kCouleurFenetre;
    s.Cls();
    // Bar values are in degrees; Tourner, Projection and the light take radians, all with the
    // bar's sign reversed.
    const float k = float(DegVersRad);
    // Turning and projecting always go together, because Projection works on the coordinates
    // Tourner leaves.
    if (RotationModifiee || VueModifiee) {
        scene.Tourner(float(-RAX->value()) * k, float(-RAY->value()) * k, float(-RAR->value()) * k);
        scene.Projection(NombreChamp(VueX->text()), NombreChamp(VueY->text()), NombreChamp(VueZ->text()),
                         float(-AngleX->value()) * k, float(-AngleY->value()) * k, NombreChamp(D->text()),
                         NombreChamp(K->text()), s.ScaleWidth(), s.ScaleHeight());
        Dernier.Tourne = true;
    }
    const float lx = float(-LAX->value()) * k, ly = float(-LAY->value()) * k;
    const int16_t li = int16_t(LI->value());
    // Later drawing covers earlier drawing. Contours draws only edges; Volumes draws the permanent
    // lines, then faces over them; mode 3 draws edges, then faces; mode 4 draws faces, then all
    // edges on top.
    if (Visu[0]->isChecked() || Visu[2]->isChecked()) {
        scene.TraceLignes(s);
        Dernier.Lignes = true;
    }
    if (Visu[1]->isChecked()) {
        scene.TraceLignesPermanentes(s);
        Dernier.LignesPermanentes = true;
    }
    if (!Visu[0]->isChecked()) {
        // Faces are sorted again only after a move. A change of light alone repaints the faces
        // kept by the last TraceSurfaces in their kept order.
        if (RotationModifiee || VueModifiee) {
            scene.TraceSurfaces(s, lx, ly, li);
            Dernier.Surfaces = true;
        } else {
            scene.TraceSurfaces_MemePosition(s, lx, ly, li);
            Dernier.MemePosition = true;
        }
    }
    if (Visu[3]->isChecked()) {
        scene.TraceLignes(s);
        Dernier.Lignes = true;
    }
    img->Image3D->Refresh();
    // Stored so the next call can tell whether the scene was replaced since this drawing.
    generationTracee_ = scene.Generation();
    RotationModifiee = false;
    VueModifiee = false;
    Trace3DLibre = true;
}
