// The name of the target one libFuzzer program runs (TAVRIN_CIBLE): the only file compiled
// for each program, the rest is shared.
extern const char* const NomCible;
const char* const NomCible = TAVRIN_CIBLE;
