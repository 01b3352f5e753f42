#pragma once
// The three view windows of the component-type editor (face view X-Y, view from below
// X-Z, view from the right Z-Y), which keep their shared axes the same length, and the
// small picker of one picture among eight.
#include "platform/form.h"

#include <array>
#include <cstdint>
#include <functional>

namespace platform { class PictureBox; }

class TypeCompoEditVue : public platform::Form {
    Q_OBJECT
public:
    enum Sorte { Face, Dessus, Gauche };
    // Autres: the three views, this one included, in the order face, below, right.
    TypeCompoEditVue(Sorte sorte, const std::array<TypeCompoEditVue*, 3>& Autres);

    Sorte SorteVue() const { return sorte_; }
    platform::PictureBox* ImageVue = nullptr;

    // Told when the window is closed with its close box (the editor unchecks its entry).
    std::function<void()> QuandFermee;

    // Client places of the design, in twips.
    static void PlaceConception(Sorte sorte, int32_t& l, int32_t& t, int32_t& w, int32_t& h);

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int16_t& Cancel) override;

private:
    Sorte sorte_;
    const std::array<TypeCompoEditVue*, 3>& autres_;
};

// Eight pictures in two rows of four; a click on one hides the window with the picture's
// index as Tag ("0" to "7"), "-1" when none was clicked.
class TypeCompoEditChoixImg : public platform::Form {
    Q_OBJECT
public:
    TypeCompoEditChoixImg();
    std::array<platform::PictureBox*, 8> Choix {};

    void Form_Load() override;
    void Choix_Click(int16_t Index);
    // Shows the picker modally at (Left, Top) twips, after Preparer has drawn the pictures
    // and set their tool tips; returns the chosen index, or -1.
    int16_t Choisir(int32_t Left, int32_t Top, const std::function<void(platform::PictureBox&, int16_t)>& Preparer);
};
