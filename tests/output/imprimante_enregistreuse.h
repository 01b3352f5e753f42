#pragma once
// A printer that records what the information sheet prints, with simple metrics: every
// character 10 pixels wide (12 in bold), every text 20 pixels high, so a line is 21 pixels.
#include "output/feuille_infos.h"
#include "platform/printer.h"

#include <QStringList>
#include <functional>
#include <vector>

struct TraceFeuille {
    int page;
    int x, y;
    QString texte;
    bool gras, souligne;
};

class ImprimanteEnregistreuse : public ImprimanteFeuille {
public:
    explicit ImprimanteEnregistreuse(QRect zone = QRect(0, 0, 1000, 1400)) : zone_(zone) {}

    bool ChoisirPolice(const QString& nom) override
    {
        if (!policesConnues.contains(nom))
            return false;
        police = nom;
        return true;
    }
    void TaillePolice(double points) override { taille = points; }
    void Gras(bool oui) override { gras_ = oui; }
    void Souligne(bool oui) override { souligne_ = oui; }
    QRect ZoneImprimable() const override { return zone_; }
    double LargeurTexte(const QString& texte) const override { return double(texte.size()) * (gras_ ? 12 : 10); }
    double HauteurTexte(const QString&) const override { return 20; }
    void Ecrire(int32_t x, int32_t y, const QString& texte) override
    {
        if (aChaqueLigne)
            aChaqueLigne();
        traces.push_back({page, int(x), int(y), texte, gras_, souligne_});
    }
    void NouvellePage() override { ++page; }
    bool Commencer() override { return demarre; }
    bool Terminer() override
    {
        ++documentsTermines;
        return reussite && demarre;
    }
    platform::PrintFailure Echec() const override
    {
        return {platform::PrintFailure::NotPrinted, QStringLiteral("Essai"), QString(), raison};
    }

    // The texts printed, in order.
    QStringList Textes() const
    {
        QStringList t;
        for (const TraceFeuille& l : traces)
            t << l.texte;
        return t;
    }

    QStringList policesConnues {QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")};
    QString police;
    double taille = 0;
    int page = 1;
    int documentsTermines = 0;
    bool reussite = true;
    bool demarre = true;    // the printer starts the document
    QString raison;         // what the print system says when it fails
    std::function<void()> aChaqueLigne;
    std::vector<TraceFeuille> traces;

private:
    QRect zone_;
    bool gras_ = false, souligne_ = false;
};
