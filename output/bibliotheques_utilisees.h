#pragma once
// Which component-type libraries a circuit uses: shared by the printed information sheet and
// the HTML dossier.
#include <QString>
#include <QStringList>
#include <vector>

struct Document;
struct NomFichierTVT;

// The library files whose types some component of the document uses (same ID and category,
// letter case counting): the file names of the program folder's "*.tvt", in the folder's
// listing order, then the full paths of the opened libraries in their order. A missing or
// refused file is not listed. Shared by the sheet and the HTML dossier.
QStringList BibliothequesUtilisees(const Document& doc, const QString& dossierProgramme,
                                   const std::vector<NomFichierTVT>& ouvertes);
