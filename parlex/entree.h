#pragma once
// One entry of the language file being edited, and the entries in file order.
#include <QList>
#include <QString>
#include <cstdint>

struct Entree {
    int16_t Categ = 0;  // 1 property of a window or control, 2 of an array element, 3 message
    QString Feuille;    // window name, or the message's section
    QString Controle;   // control name (empty for the window itself and for messages)
    QString Propriete;  // property name, or the message key
    QString Valeur;     // the text
    int16_t Index = 0;  // element index (kind 2)
    bool Selected = false; // duplicate mark; never stored in files
    // Tells the entry whose text the text box shows from the others when the list is
    // refilled (sorted, imported...); 0 until it is first selected. Never stored in files.
    uint32_t Repere = 0;
};

using CollectionEntrees = QList<Entree>;
