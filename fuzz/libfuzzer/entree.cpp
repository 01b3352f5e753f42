// The libFuzzer program of one target (NomCible, set by nom.cpp): any fault the target
// reports stops the run, like a crash, so that libFuzzer keeps the input. Compiled once for
// all the programs.
#include "fuzz/cibles.h"

#include <cstdio>
#include <cstdlib>

extern const char* const NomCible;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Preparer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static const fuzz::Cible* cible = fuzz::CibleNommee(QString::fromLatin1(NomCible));
    if (!cible) {
        std::fprintf(stderr, "no fuzz target named %s\n", NomCible);
        std::abort();
    }
    const QString faute = cible->Executer(QByteArray(reinterpret_cast<const char*>(donnees), qsizetype(taille)));
    if (!faute.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", NomCible, qPrintable(faute));
        std::abort();
    }
    return 0;
}
