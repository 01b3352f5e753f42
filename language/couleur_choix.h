#pragma once
// The colour chooser: three bars for red, green and blue, a row of 20 preset swatches, a
// preview and the colour's name in the user's language.
//
// Its caller prepares it (swatches, an empty Tag, the present colour), shows it modally and
// reads the answer: Tag "OK" and the preview's colour, or an empty Tag when cancelled.
// ChoisirCouleur does all of that in one call.
#include "language/conversions.h"
#include "platform/form.h"

#include <QFrame>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QScrollBar;

// The background colour of a picture box.
int32_t CouleurFond(const QWidget* boite);
void DefinirCouleurFond(QWidget* boite, int32_t couleur);

// The three colour bars (red, green, blue) of a window, each with its title and its
// value in decimal and in hexadecimal.
struct BarresCouleur {
    QScrollBar*& Scroll_R;
    QScrollBar*& Scroll_G;
    QScrollBar*& Scroll_B;
    QLabel*& LabelR;
    QLabel*& LabelG;
    QLabel*& LabelB;
    QLabel*& Label_RD;
    QLabel*& Label_GD;
    QLabel*& Label_BD;
    QLabel*& Label_RH;
    QLabel*& Label_GH;
    QLabel*& Label_BH;
};

// Creates the bars on Parent in three columns Largeur wide, the first at Gauche, Pas apart
// (twips): the title ("R", "V", "B") at the top, the vertical bar (0 to 255, page 16)
// centred from 420 down to 2820, the decimal value at 2880 and the hexadecimal one at
// 3180. The titles take AlignementTitres, the values AlignementValeurs.
void CreerBarresCouleur(QWidget* Parent, const BarresCouleur& C, int32_t Gauche, int32_t Largeur, int32_t Pas,
                        Qt::Alignment AlignementTitres, Qt::Alignment AlignementValeurs);
// A bar's value in its decimal and its (upper-case) hexadecimal label.
void AfficherValeurBarre(int Valeur, QLabel* Decimal, QLabel* Hexa);

// A picture box that shows a colour and can be clicked.
class BoiteCouleur : public platform::MouseControl<QFrame> {
    Q_OBJECT
public:
    explicit BoiteCouleur(QWidget* parent = nullptr);

signals:
    void Click();

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class ChoixCouleur : public platform::Form {
    Q_OBJECT
public:
    // The one dialog of the program, created on first use.
    static ChoixCouleur& Instance();

    // The component-type editor's palette, swatch 0 to 19.
    static const std::array<int32_t, 20>& PaletteStandard();

    // The whole protocol of a caller: sets the swatches and the present colour, shows the
    // dialog and, when the user confirmed, puts the chosen colour into Couleur. Returns
    // whether the user confirmed.
    static bool ChoisirCouleur(int32_t& Couleur, const std::array<int32_t, 20>& palette = PaletteStandard());

    // The caller's preparation: the swatches' colours, and the present colour on the bars,
    // the labels, the preview and the name.
    void DefinirPalette(const std::array<int32_t, 20>& palette);
    void DefinirCouleur(int32_t couleur);
    // The chosen colour: the preview's background.
    int32_t Couleur() const { return CouleurFond(ImageCouleur); }

    // Handlers.
    void Scroll_R_Change();
    void Scroll_G_Change();
    void Scroll_B_Change();
    void Scroll_R_Scroll();
    void Scroll_G_Scroll();
    void Scroll_B_Scroll();
    void ImageCouleurP_Click(int16_t Index);
    void CD_OK_Click();
    void CD_Annuler_Click();
    void Form_Load() override;

    QScrollBar* Scroll_R;
    QScrollBar* Scroll_G;
    QScrollBar* Scroll_B;
    QLabel* LabelR;
    QLabel* LabelG;
    QLabel* LabelB;
    QLabel* Label_RD;
    QLabel* Label_GD;
    QLabel* Label_BD;
    QLabel* Label_RH;
    QLabel* Label_GH;
    QLabel* Label_BH;
    BoiteCouleur* ImageCouleur;
    QLabel* Label_Nom;
    std::array<BoiteCouleur*, 20> ImageCouleurP{};
    QLabel* LabelCClassiques;
    QPushButton* CD_OK;
    QPushButton* CD_Annuler;

private:
    ChoixCouleur();
    // A bar's value in its two labels, then the preview and the name from the three bars.
    void suivreBarre(QScrollBar* barre, QLabel* decimal, QLabel* hexa);
};
