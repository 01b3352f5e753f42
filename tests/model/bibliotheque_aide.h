#pragma once
// Helpers of the library and document tests: message boxes answered and recorded.
#include "platform/form.h"

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

// Answers the next n message boxes with the given button ("OK" or "Annuler") and keeps
// their texts (line ends as CR LF, as the program built them) and titles.
class BoitesMessages {
public:
    void Attendre(int n = 1, const QString& bouton = QStringLiteral("OK"))
    {
        for (int i = 0; i < n; ++i) {
            reponses.push([this, bouton](platform::Form& f) {
                QString t = f.Ctl<QPlainTextEdit>(QStringLiteral("Message"))->toPlainText();
                t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
                textes << t;
                titres << f.Caption();
                f.Click(bouton);
            });
        }
    }
    platform::ScriptedAnswers reponses;
    QStringList textes;
    QStringList titres;
};

#include "language/lng_module.h"
#include "tests/support/testenv.h"

// Loads the shipped English language file, so that messages carry their texts and their
// "%1" places.
inline void ChargerAnglais()
{
    if (NomFichierLangue() != QStringLiteral("TavrinEN.LNG"))
        ChargerLangue(shippedPath(QStringLiteral("TavrinEN.LNG")));
}
