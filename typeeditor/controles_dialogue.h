#pragma once
// A control of one of the editor's dialogs, named and placed in twips, with its designed
// caption when it has one (the language file replaces it when the dialog loads).
#include "platform/form.h"

#include <QString>
#include <cstdint>

template <class W>
W* CreerControle(QWidget* parent, const char* nom, int32_t l, int32_t t, int32_t w, int32_t h,
                 const char* texte = nullptr)
{
    W* c = platform::AddControl<W>(parent, QString::fromLatin1(nom), l, t, w, h);
    if constexpr (requires { c->setText(QString()); })
        if (texte)
            c->setText(QString::fromUtf8(texte));
    return c;
}
