// The libFuzzer program of one target (TAVRIN_CIBLE): any fault the target reports stops
// the run, like a crash, so that libFuzzer keeps the input.
#include "fuzz/cibles.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Preparer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static const fuzz::Cible* cible = fuzz::CibleNommee(QStringLiteral(TAVRIN_CIBLE));
    if (!cible) {
        std::fprintf(stderr, "no fuzz target named %s\n", TAVRIN_CIBLE);
        std::abort();
    }
    const QString faute = cible->Executer(QByteArray(reinterpret_cast<const char*>(donnees), qsizetype(taille)));
    if (!faute.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", TAVRIN_CIBLE, qPrintable(faute));
        std::abort();
    }
    return 0;
}
