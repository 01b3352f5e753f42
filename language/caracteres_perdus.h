#pragma once
// Texts bound for a Windows-1252 file that hold characters the code page has no form for.
// Every writer of 8-bit text looks at its texts with this before writing anything, so a
// save never turns a character into "?" behind the user's back: it names the first few
// and does not write.
#include <QList>
#include <QString>

class CaracteresPerdus {
public:
    // Looks at one text. lieu names it for the user (an entry's name, a field); without one,
    // the message quotes the text itself.
    void Verifier(const QString& texte, const QString& lieu = QString());

    bool Vide() const { return textes_.isEmpty(); }
    // How many texts hold such characters.
    int Nombre() const { return int(textes_.size()); }
    // The reason, in the user's language, for a refusal message: the characters of the
    // first few texts and where they stand, then how many more texts there are.
    QString Raison() const;

private:
    struct Texte {
        QString lieu;
        QList<char32_t> caracteres; // distinct, in text order, the first few
    };
    QList<Texte> textes_;
};

// The character as a message shows it: quoted, then its code point ("Ω" (U+03A9)).
QString DecrireCaractere(char32_t c);
