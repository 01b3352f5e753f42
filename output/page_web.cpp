#include "output/page_web.h"

#include "language/lng_module.h"
#include "language/mess.h"
#include "platform/files.h"
#include "platform/shell.h"

#include <QDir>
#include <QFileInfo>

bool OuvrirPageSignalee(const QString& Adresse) { return OuvrirPageSignalee(Adresse, Adresse); }

bool OuvrirPageSignalee(const QString& Adresse, const QString& Page)
{
    const QString nom = platform::fileExists(Page) ? QDir::toNativeSeparators(QFileInfo(Page).absoluteFilePath()) : Page;
    // The same words whether the desktop has no opener or its opener found nothing later.
    const auto signaler = [nom] {
        Mess::Montrer(LNG_GetMsg("Tavrin", "PageNonOuverteMsg").arg(nom), 0, LNG_GetMsg("Tavrin", "PageNonOuverteTitre"));
    };
    if (platform::openUrl(Adresse, signaler))
        return true;
    signaler();
    return false;
}
