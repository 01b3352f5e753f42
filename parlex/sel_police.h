#pragma once
// The font chooser: a font's name, size and styles, with a sample of the result.
#include "platform/form.h"
#include "platform/mouse.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <optional>

class QCheckBox;
class QListWidget;
class QPushButton;

// A text box that hands every key to its window before typing it, and keeps Enter for it.
class BoiteTaille : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
signals:
    // Enter is not typed: the handler decides.
    void KeyPress(int KeyAscii);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// A label that reports mouse presses (a double click is one press).
class LabelExemple : public platform::MouseControl<QLabel> {
    Q_OBJECT
public:
    using MouseControl<QLabel>::MouseControl;
signals:
    void MouseDown(int Button);

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class SelPolice : public platform::Form {
    Q_OBJECT
public:
    static SelPolice& Instance();

    // Shows the chooser for a font (the dialog's own when none is given) and returns the
    // chosen font, or the given one when the user cancels.
    QFont Show1(const std::optional<QFont>& police = std::nullopt);

    // Handlers.
    void Form_Load() override;
    void Form_Unload(int16_t& Cancel) override;
    void ListeNom_Click();
    void ListeTaille_Click();
    void ChkGras_Click();
    void ChkItalique_Click();
    void ChkSouligne_Click();
    void ChkBarre_Click();
    void TxtTaille_KeyPress(int KeyAscii);
    void CmdOK_Click();
    void CmdAnnuler_Click();
    void Exemple_MouseDown(int Button);

    // The number at the start of a size text, read with a decimal point; 0 when none.
    static double ValeurTaille(const QString& texte);

    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QListWidget* ListeNom;
    QLineEdit* TxtNom;
    QListWidget* ListeTaille;
    BoiteTaille* TxtTaille;
    QCheckBox* ChkGras;
    QCheckBox* ChkItalique;
    QCheckBox* ChkSouligne;
    QCheckBox* ChkBarre;
    LabelExemple* Exemple;
    QPushButton* CmdOK;
    QPushButton* CmdAnnuler;

    QString ExempleDefaut;
    QString ExempleLangue;

private:
    SelPolice();
    void TailleEnAttente(bool attente);
    void ModifierExemple(const std::function<void(QFont&)>& changement);
};
