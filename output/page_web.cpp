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
    if (platform::openUrl(Adresse))
        return true;
    const QString nom = platform::fileExists(Page) ? QDir::toNativeSeparators(QFileInfo(Page).absoluteFilePath()) : Page;
    Mess::Montrer(LNG_GetMsg("Tavrin", "PageNonOuverteMsg").arg(nom), 0, LNG_GetMsg("Tavrin", "PageNonOuverteTitre"));
    return false;
}
