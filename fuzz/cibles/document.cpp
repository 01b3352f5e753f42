// Circuit documents in the three versions: a document read, written back in each version,
// reads again to the same document in that version's terms.
#include "fuzz/cibles.h"

#include "model/document_tvd.h"

CIBLE_FUZZ(document)
{
    Document doc;
    int16_t version = -1;
    if (!fuzz::LireDocument(fuzz::EcrireFichier(QStringLiteral("essai.tvd"), octets), doc, version))
        return {};
    for (int16_t format = 1; format <= 3; ++format) {
        const QByteArray ecrit = OctetsDocumentTVD(doc, format);
        Document relu;
        int16_t versionRelue = -1;
        if (!fuzz::LireDocument(fuzz::EcrireFichier(QStringLiteral("copie.tvd"), ecrit), relu, versionRelue))
            return QStringLiteral("the document written back in version %1 is refused").arg(format);
        const QByteArray encore = OctetsDocumentTVD(relu, format);
        if (encore != ecrit)
            return fuzz::Difference(QStringLiteral("the document written back in version %1").arg(format), ecrit,
                                    encore);
    }
    return {};
}
