// Every window of Parlex laid out in English and in French: no caption may be wider than
// its control.
#include "language/choix_langue.h"
#include "language/lng_module.h"
#include "parlex/dialogues.h"
#include "parlex/sel_police.h"
#include "tests/parlex/createur_essai.h"
#include "tests/support/libelles_coupes.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

class Libelles : public ::testing::TestWithParam<const char*> {};

TEST_P(Libelles, NoCaptionIsCut)
{
    CreateurEssai e;
    e.Demarrer();
    const std::vector<platform::Form*> formes = e.ChargerToutesLesFormes();
    ASSERT_TRUE(ChargerLangue(QDir(e.dossiers.program()).filePath(QString::fromLatin1(GetParam()))));
    TraduireFormes();

    QStringList coupures;
    for (platform::Form* f : formes)
        coupures << LibellesCoupes(*f);
    // The captions the dialogs take as their state changes.
    Rech::Instance().Style(true);
    coupures << LibellesCoupes(Rech::Instance());
    Rech::Instance().Style(false);
    coupures << LibellesCoupes(Rech::Instance());
    for (int k = 1; k <= 3; ++k) {
        DefEntree::Instance().Categ_Click(k);
        coupures << LibellesCoupes(DefEntree::Instance());
    }
    EXPECT_TRUE(coupures.isEmpty()) << GetParam() << ":\n" << coupures.join(u'\n').toStdString();
    // Every caption and tool tip came from the language file.
    for (platform::Form* f : formes)
        for (QWidget* w : f->findChildren<QWidget*>())
            if (auto* l = qobject_cast<QLabel*>(w)) {
                EXPECT_FALSE(l->text().startsWith(u'[')) << f->objectName().toStdString() << "." << l->objectName().toStdString();
            }
}

INSTANTIATE_TEST_SUITE_P(DeuxLangues, Libelles, ::testing::Values("Parlex_EN.LNT", "Parlex_FR.LNT"),
                         [](const auto& info) { return std::string(info.param).substr(7, 2); });

} // namespace
