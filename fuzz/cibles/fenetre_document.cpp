// A document opened in the main window and drawn on its canvas: a refused file leaves the
// open document as it was, an accepted one is drawn whatever it holds.
#include "fuzz/cibles.h"

#include "editor/tavrin.h"
#include "model/document_tvd.h"
#include "platform/folders.h"
#include "platform/surface.h"

#include <QDir>
#include <QFile>

namespace {

Tavrin& Fenetre()
{
    static Tavrin* fenetre = [] {
        // The settings of a first start that has already chosen its language.
        QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/tests/fixtures/editor/lnd_v4_defauts.LND"),
                    QDir(platform::settingsFolder()).filePath(QStringLiteral("Tavrin.LND")));
        auto* t = new Tavrin();
        t->Load();
        t->ImagePCB->setGeometry(t->ImagePCB->x(), t->ImagePCB->y(), 320, 240);
        t->ImageADJ();
        return t;
    }();
    return *fenetre;
}

} // namespace

CIBLE_FUZZ(fenetre_document)
{
    Tavrin& t = Fenetre();
    const QByteArray avant = OctetsDocumentTVD(t.Doc, 3);
    if (!t.Lecture_TVD(fuzz::EcrireFichier(QStringLiteral("essai.tvd"), octets))) {
        if (OctetsDocumentTVD(t.Doc, 3) != avant)
            return QStringLiteral("a refused document changed the open one");
        return {};
    }
    // Drawn at every zoom step.
    for (int16_t pas = 0; pas < 4; ++pas)
        t.Menu_ZoomPas_Click(pas);
    return {};
}
