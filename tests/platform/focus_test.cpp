// The focus conventions of every window, with real keys: a list taking the focus chooses
// nothing, the first Down chooses the first line; a group of option buttons is entered on its
// checked button.
#include "platform/form.h"
#include "tests/support/clavier_essai.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

using platform::AddControl;
using platform::Form;

enum class Vue { Liste, Arbre };

// A button, then a list or tree of three lines with none current, then another button.
class FenetreListe : public Form {
public:
    explicit FenetreListe(Vue v) : Form(QStringLiteral("FenetreListe"))
    {
        Avant = AddControl<QPushButton>(this, QStringLiteral("Avant"), 100, 100, 1200, 375);
        if (v == Vue::Liste) {
            auto* l = AddControl<QListWidget>(this, QStringLiteral("Liste"), 100, 600, 3000, 1500);
            l->addItems({ QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma") });
            vue = l;
        } else {
            auto* t = AddControl<QTreeWidget>(this, QStringLiteral("Liste"), 100, 600, 3000, 1500);
            t->header()->hide();
            for (const char* n : { "alpha", "beta", "gamma" })
                t->addTopLevelItem(new QTreeWidgetItem(QStringList { QString::fromLatin1(n) }));
            vue = t;
        }
        Apres = AddControl<QPushButton>(this, QStringLiteral("Apres"), 100, 2300, 1200, 375);
        Move(0, 0, 4000, 3200);
    }
    QString Courante() const { return vue->currentIndex().data().toString(); }
    QStringList Choisies() const
    {
        QStringList r;
        for (const QModelIndex& i : vue->selectionModel()->selectedIndexes())
            r << i.data().toString();
        return r;
    }
    QPushButton* Avant;
    QPushButton* Apres;
    QAbstractItemView* vue;
};

class ListePriseParLeFocus : public ::testing::TestWithParam<Vue> {};

TEST_P(ListePriseParLeFocus, TabbingThroughChoosesNothingAndTheFirstDownChoosesTheFirstLine)
{
    FenetreListe f(GetParam());
    ActiverFenetre(f);
    f.Avant->setFocus(Qt::TabFocusReason);
    QSignalSpy changements(f.vue->selectionModel(), &QItemSelectionModel::currentChanged);

    EXPECT_EQ(ParcoursTab(2), (QStringList { QStringLiteral("Liste"), QStringLiteral("Apres") }));
    EXPECT_FALSE(f.vue->currentIndex().isValid()) << "the list made " << f.Courante().toStdString() << " current";
    EXPECT_EQ(changements.count(), 0);

    EXPECT_EQ(ParcoursTab(1, true), QStringList { QStringLiteral("Liste") });
    EXPECT_FALSE(f.vue->currentIndex().isValid());
    Touche(Qt::Key_Down);
    EXPECT_EQ(f.Courante(), QStringLiteral("alpha"));
    EXPECT_EQ(f.Choisies(), QStringList { QStringLiteral("alpha") });
    Touche(Qt::Key_Down);
    EXPECT_EQ(f.Courante(), QStringLiteral("beta"));

    // A line chosen stays chosen when the focus leaves and comes back.
    ParcoursTab(1);
    ParcoursTab(1, true);
    EXPECT_EQ(f.Courante(), QStringLiteral("beta"));
    f.Hide();
}

INSTANTIATE_TEST_SUITE_P(ListesEtArbres, ListePriseParLeFocus, ::testing::Values(Vue::Liste, Vue::Arbre),
                         [](const ::testing::TestParamInfo<Vue>& i) {
                             return std::string(i.param == Vue::Liste ? "Liste" : "Arbre");
                         });

// A button, a group of three option buttons (the second checked), a button, and a second
// group in a frame of its own.
class FenetreOptions : public Form {
public:
    FenetreOptions() : Form(QStringLiteral("FenetreOptions"))
    {
        Avant = AddControl<QPushButton>(this, QStringLiteral("Avant"), 100, 100, 1200, 375);
        for (int i = 0; i < 3; ++i)
            Option[i] = AddControl<QRadioButton>(this, QStringLiteral("Option%1").arg(i), 100, 600 + 400 * i, 2000, 300);
        Option[1]->setChecked(true);
        Apres = AddControl<QPushButton>(this, QStringLiteral("Apres"), 100, 1900, 1200, 375);
        Move(0, 0, 4000, 3000);
    }
    QPushButton* Avant;
    QRadioButton* Option[3];
    QPushButton* Apres;
};

TEST(GroupeDOptions, TabEntersTheGroupOnItsCheckedButtonAndLeavesItNext)
{
    FenetreOptions f;
    ActiverFenetre(f);
    f.Avant->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ParcoursTab(2), (QStringList { QStringLiteral("Option1"), QStringLiteral("Apres") }));
    EXPECT_EQ(ParcoursTab(2, true), (QStringList { QStringLiteral("Option1"), QStringLiteral("Avant") }));

    // Checked by the program: the group is entered there from now on.
    f.Option[2]->setChecked(true);
    EXPECT_EQ(ParcoursTab(1), QStringList { QStringLiteral("Option2") });
    // The arrows move within the group, checking as they go; Tab then leaves it.
    Touche(Qt::Key_Up);
    EXPECT_EQ(NomDuFocus(), QStringLiteral("Option1"));
    EXPECT_TRUE(f.Option[1]->isChecked());
    EXPECT_EQ(ParcoursTab(1), QStringList { QStringLiteral("Apres") });
    f.Option[0]->setChecked(true);
    EXPECT_EQ(ParcoursTab(1, true), QStringList { QStringLiteral("Option0") });
    f.Hide();
}

} // namespace
