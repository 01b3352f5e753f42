// The STL and ".3dg" exports of generated boards: the STL is 84 bytes plus 50 a facet, its
// header counts the facets of the scene and no number in it is a NaN or an infinity; the
// ".3dg" text is the same whatever the locale (C and Swedish, whose decimal comma and minus
// sign differ), every line is a vertex or a face, vertices are numbered in order, every
// coordinate reads back to the value written within its seven digits, and every face names
// a written vertex.
#include "fuzz/cibles.h"

#include "model/composant.h"
#include "view3d/export3d.h"
#include "view3d/scene_circuit.h"

#include <QLocale>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

Document DocumentTire(fuzz::Tirage& t)
{
    Document d;
    // Boards up to 4 inches: the meshed plate grows with the area, and a large one would
    // slow every input without reaching other code.
    d.TailleX = int16_t(t.Entier(-100, 4000));
    d.TailleY = int16_t(t.Entier(-100, 4000));
    d.MargeX1 = int16_t(t.Entier(-1000, 1000));
    d.MargeY1 = int16_t(t.Entier(-1000, 1000));
    d.MargeX2 = int16_t(t.Entier(-1000, 1000));
    d.MargeY2 = int16_t(t.Entier(-1000, 1000));
    const int composants = int(t.Entier(0, 4));
    for (int i = 0; i < composants; ++i) {
        auto c = std::make_shared<Composant>();
        c->typec = std::make_shared<TypeCompo>();
        const int solides = int(t.Entier(0, 4));
        for (int s = 0; s < solides; ++s) {
            int16_t v[7];
            for (int16_t& x : v)
                x = int16_t(t.Entier(-32768, 32767));
            // The kinds of solid (box, cylinder, ring, wire...) and any colour.
            const int16_t genre = int16_t(t.Entier(0, 6));
            const int32_t couleur = int32_t(t.Entier(0, 0xFFFFFF));
            c->typec->AddSolide(v[0], v[1], v[2], v[3], v[4], v[5], v[6], genre, couleur);
        }
        c->X = int16_t(t.Entier(-32768, 32767));
        c->Y = int16_t(t.Entier(-32768, 32767));
        c->Face = int16_t(t.Entier(0, 5));
        c->SetAngle(int16_t(t.Entier(-720, 720)));
        c->CalcCentreAngle();
        d.ListeComposants.push_back(c);
    }
    return d;
}

float Flottant(const QByteArray& o, qsizetype pos)
{
    const uint32_t bits = qFromLittleEndian<uint32_t>(o.constData() + pos);
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

QString VerifierSTL(const Document& d)
{
    ListeObjets3D scene;
    ConstruireSceneSTL(scene, d);
    const QByteArray o = STLBinaire(scene);
    const size_t facettes = scene.NombreTriangles();
    if (size_t(o.size()) != 84 + 50 * facettes)
        return QStringLiteral("the STL holds %1 bytes for %2 facets").arg(o.size()).arg(facettes);
    if (o.left(80) != QByteArray(80, ' '))
        return QStringLiteral("the STL header is not 80 spaces");
    if (qFromLittleEndian<uint32_t>(o.constData() + 80) != facettes)
        return QStringLiteral("the STL header counts %1 facets, the scene has %2")
            .arg(qFromLittleEndian<uint32_t>(o.constData() + 80)).arg(facettes);
    for (size_t f = 0; f < facettes; ++f)
        for (int k = 0; k < 12; ++k) {
            const float v = Flottant(o, qsizetype(84 + 50 * f + 4 * size_t(k)));
            if (!std::isfinite(v))
                return QStringLiteral("facet %1 holds a number that is not finite (%2 of its 12)").arg(f).arg(k + 1);
        }
    return {};
}

// "p<n>(x,y,z)" or "f(a,b,c)": the text between the brackets, split at the commas.
bool Champs(const QByteArray& ligne, qsizetype debut, QList<QByteArray>& champs)
{
    if (debut >= ligne.size() || ligne[debut] != '(' || !ligne.endsWith(')'))
        return false;
    champs = ligne.mid(debut + 1, ligne.size() - debut - 2).split(',');
    return champs.size() == 3;
}

// A number in the point form ("-12.5", "1e+07"), nothing else.
bool Nombre(const QByteArray& texte, double& v)
{
    if (texte.isEmpty())
        return false;
    for (char c : texte)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e'))
            return false;
    bool ok = false;
    v = texte.toDouble(&ok);
    return ok && std::isfinite(v);
}

QString Verifier3DG(const Document& d)
{
    QByteArray textes[2];
    std::vector<float> attendus;
    const QLocale avant;
    const QLocale locales[2] = {QLocale::c(), QLocale(QLocale::Swedish, QLocale::Sweden)};
    for (int l = 0; l < 2; ++l) {
        QLocale::setDefault(locales[l]);
        ListeObjets3D scene;
        ConstruireScene3DG(scene, d);
        textes[l] = Texte3DG(scene);
        if (l == 0)
            for (const Volume& v : scene.Objets)
                for (const point& p : v.Les_points)
                    attendus.insert(attendus.end(), {v.vrai_X + p.vrai_X, v.vrai_Y + p.vrai_Y, v.vrai_Z + p.vrai_Z});
    }
    QLocale::setDefault(avant);
    if (textes[0] != textes[1])
        return fuzz::Difference(QStringLiteral("the .3dg text in Swedish"), textes[0], textes[1]);

    const QByteArray& o = textes[0];
    if (!o.isEmpty() && !o.endsWith("\r\n"))
        return QStringLiteral("the .3dg text does not end with its line end");
    const QList<QByteArray> lignes = o.isEmpty() ? QList<QByteArray>() : o.chopped(2).split('\n');
    const size_t sommets = attendus.size() / 3;
    size_t n = 0;
    bool faces = false;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        QByteArray ligne = lignes[i];
        if (i + 1 < lignes.size() && !ligne.endsWith('\r'))
            return QStringLiteral(".3dg line %1 does not end with CR LF").arg(i + 1);
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        QList<QByteArray> champs;
        if (ligne.startsWith('p') && !faces) {
            const QByteArray numero = QByteArray::number(qulonglong(n));
            if (!ligne.startsWith('p' + numero) || !Champs(ligne, 1 + numero.size(), champs))
                return QStringLiteral(".3dg line %1 is not vertex %2: %3").arg(i + 1).arg(n).arg(QString::fromLatin1(ligne));
            for (int k = 0; k < 3; ++k) {
                double v = 0;
                const double attendu = double(attendus[3 * n + size_t(k)]);
                if (!Nombre(champs[k], v))
                    return QStringLiteral(".3dg line %1: \"%2\" is not a number").arg(i + 1).arg(QString::fromLatin1(champs[k]));
                if (std::fabs(v - attendu) > 5e-7 * std::fabs(attendu) + 1e-30)
                    return QStringLiteral(".3dg line %1: %2 reads as %3, written for %4")
                        .arg(i + 1).arg(QString::fromLatin1(champs[k])).arg(v, 0, 'g', 17).arg(attendu, 0, 'g', 17);
            }
            ++n;
        } else if (ligne.startsWith('f')) {
            faces = true;
            if (!Champs(ligne, 1, champs))
                return QStringLiteral(".3dg line %1 is not a face: %2").arg(i + 1).arg(QString::fromLatin1(ligne));
            for (const QByteArray& c : champs) {
                bool ok = false;
                const qlonglong s = c.toLongLong(&ok);
                if (!ok || s < 0 || size_t(s) >= sommets)
                    return QStringLiteral(".3dg line %1 names vertex %2 of %3").arg(i + 1).arg(QString::fromLatin1(c)).arg(sommets);
            }
        } else {
            return QStringLiteral(".3dg line %1 is neither a vertex nor a face: %2").arg(i + 1).arg(QString::fromLatin1(ligne));
        }
    }
    if (n != sommets)
        return QStringLiteral("the .3dg text has %1 vertices of %2").arg(n).arg(sommets);
    return {};
}

} // namespace

CIBLE_FUZZ(stl_3dg)
{
    fuzz::Tirage t(octets);
    const Document d = DocumentTire(t);
    const QString stl = VerifierSTL(d);
    return stl.isEmpty() ? Verifier3DG(d) : stl;
}
