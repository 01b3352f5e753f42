// The output windows laid out in English and in French: no caption may be wider than its
// control, also with the texts the handlers put in their labels and buttons.
#include "tests/support/libelles_coupes.h"

#include "language/lng_module.h"
#include "language/zone_travail.h"
#include "output/imp_impr.h"
#include "output/nomenclature.h"
#include "output/options_typon.h"
#include "output/props_nom.h"
#include "output/typ_impr.h"
#include "tests/output/hote_essai.h"
#include "tests/output/plaque_essai.h"
#include "tests/support/testenv.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

class LibellesSorties : public ::testing::TestWithParam<const char*> {};

TEST_P(LibellesSorties, AucunLibelleNEstCoupe)
{
    EspaceEcran().ZoneTravail = {0, 0, 15000, 12000};
    HoteEssai h;
    h.doc = PlaqueEssai();
    TypImpr typ(h);
    ImpImpr imp(h);
    Nomenclature nom(h);
    PropsNom props;
    const std::vector<platform::Form*> formes {&typ, &imp, &nom, &props};
    ASSERT_TRUE(ChargerLangue(shippedPath(QString::fromLatin1(GetParam()))));
    for (platform::Form* f : formes)
        f->Load();
    TraduireFormes();

    QStringList coupures;
    auto verifier = [&](platform::Form& f, const QString& etat) {
        for (const QString& c : LibellesCoupes(f))
            coupures << etat + QStringLiteral(": ") + c;
    };
    for (platform::Form* f : formes)
        verifier(*f, QStringLiteral("loaded"));
    // The value labels at their widest values, the mirroring texts, the second page's buttons.
    typ.AfficherEtape();
    typ.Options->GravureMasse->setChecked(true);
    typ.Options->TypCoeff->setValue(200);
    typ.Options->TypCoeffPiste->setValue(200);
    typ.Options->TypEcartPlanMasse->setValue(100);
    typ.Options->TypInverse->setChecked(true);
    verifier(typ, QStringLiteral("options"));
    typ.Options->TypNonInverse->setChecked(true);
    verifier(typ, QStringLiteral("not mirrored"));
    typ.ButOK->setText(LNG_GetMsg("TypImpr", "BtOK"));
    typ.ButAnnuler->setText(LNG_GetMsg("TypImpr", "BtPrecedent"));
    verifier(typ, QStringLiteral("page 2"));
    EXPECT_TRUE(coupures.isEmpty()) << GetParam() << ":\n" << coupures.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(DeuxLangues, LibellesSorties, ::testing::Values("TavrinEN.LNG", "TavrinFR.LNG"),
                         [](const auto& info) { return std::string(info.param).substr(6, 2); });

} // namespace
