#pragma once
// The bill-of-materials window: one line per component (shared-reference mark, position,
// category, type, reference, value, face), six sort orders, the shared-reference check, the
// line edit through PropsNom, and saving as a tab-separated text file.
#include "output/nomenclature_lignes.h"
#include "platform/form.h"

#include <QPointer>
#include <array>

class QAction;
class QListWidget;
class HoteSorties;
class PropsNom;

class Nomenclature : public platform::Form {
    Q_OBJECT
public:
    explicit Nomenclature(HoteSorties& hote, QWidget* parent = nullptr);
    ~Nomenclature() override;

    // Shows the list modally, in history order without marks; with Verif the shared references
    // are flagged first.
    void show1(bool Verif);

    void Form_Load() override;
    void Form_Resize() override;
    void ListeNom_MouseUp();
    void Menu_FichierEnregistrer_Click();
    void Menu_FichierVerifRef_Click();
    void Menu_FichierFermer_Click();
    void Menu_TriChoix_Click(int16_t Index);
    void RemplirListe();

    // The line dialog, created at first use (and anew after its close box).
    PropsNom& DialogueLigne();

    QListWidget* ListeNom = nullptr;
    std::array<QAction*, 6> Menu_TriChoix {};
    std::array<QString, 5> LibellesFace;
    LargeursNomenclature Largeurs;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    EntetesNomenclature Entetes() const;
    bool Anglais() const;
    HoteSorties& hote_;
    QPointer<PropsNom> props_;
};
