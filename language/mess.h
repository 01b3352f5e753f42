#pragma once
// The programs' own message box: the text in a box the user can select, scroll and copy,
// one or two answer buttons in the interface language, and a button that copies the text.
#include "platform/form.h"

#include <QString>
#include <cstdint>
#include <functional>

// The line break inside a message text.
inline const QString CrLf = QStringLiteral("\r\n");

class QPlainTextEdit;
class QPushButton;

class Mess : public platform::Form {
    Q_OBJECT
public:
    // Shows the box modally and returns the answer. Button 0 (or any value but 1 and 4):
    // OK alone, always 1. Button 1: OK and Annuler, 1 or 2. Button 4: Oui and Non, 6 or 7.
    // The second button, the Escape key and the close box all give the second answer.
    static int16_t Montrer(const QString& Prompt, int16_t Button, const QString& Title);

    // The one box of the program, created on first use.
    static Mess& Instance();

    // Answers given without the box: while set (tests and fuzzing, which see many messages
    // and answer none of them), Montrer hands its arguments to this function and returns
    // its answer (0 stands for the second answer), without building or showing the box.
    using Repondeur = std::function<int16_t(const QString& Prompt, int16_t Button, const QString& Title)>;
    static void DefinirRepondeur(Repondeur repondeur);

    // Handlers.
    void OK_Click();
    void Annuler_Click();
    void Copier_Click();
    void Form_Load() override;
    void Form_Activate() override;
    // Keeps the inner area at least 5475 x 3930 twips, stretches the text with the window and
    // keeps the answer buttons at the bottom right, the copy button at the bottom left.
    void Form_Resize() override;

private:
    Mess();

    QPlainTextEdit* Message;
    QPushButton* OK;
    QPushButton* Annuler;
    QPushButton* Copier;
    int16_t Reponse = 0;
    bool enMiseEnPage_ = false;
};
