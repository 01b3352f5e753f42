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
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>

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
    // At most two solids on a board: a ring alone is some 400 vertices, each written, read
    // back and checked, and the plate and two solids already meet the numbering across
    // solids, two components and a component of two solids.
    const int composants = int(t.Entier(0, 2));
    int places = 2;
    for (int i = 0; i < composants; ++i) {
        auto c = std::make_shared<Composant>();
        c->typec = std::make_shared<TypeCompo>();
        const int solides = int(t.Entier(0, places));
        places -= solides;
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

// "(a,b,c)" from debut to the line's end: the three texts between the brackets. The text is
// read in place: a scene of some thousand vertices would otherwise cost an allocation a line.
bool Champs(const char* debut, const char* fin, std::array<std::string_view, 3>& champs)
{
    if (debut >= fin || *debut != '(' || fin[-1] != ')')
        return false;
    const std::string_view dedans(debut + 1, size_t(fin - debut - 2));
    size_t pos = 0;
    for (int k = 0; k < 3; ++k) {
        const size_t virgule = k < 2 ? dedans.find(',', pos) : dedans.size();
        if (virgule == std::string_view::npos)
            return false;
        champs[size_t(k)] = dedans.substr(pos, virgule - pos);
        pos = virgule + 1;
    }
    return champs[2].find(',') == std::string_view::npos;
}

// A number in the point form ("-12.5", "1e+07"), nothing else.
bool Nombre(std::string_view texte, double& v)
{
    if (texte.empty())
        return false;
    for (char c : texte)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e'))
            return false;
    if (texte.front() == '+') {
        texte.remove_prefix(1);
        if (texte.empty() || texte.front() == '-')
            return false;
    }
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    return erreur == std::errc() && fin == texte.data() + texte.size() && std::isfinite(v);
}

QString Latin1(std::string_view t) { return QString::fromLatin1(t.data(), qsizetype(t.size())); }

QString Verifier3DG(const Document& d)
{
    QByteArray textes[2];
    std::vector<float> attendus;
    const QLocale avant;
    const QLocale locales[2] = {QLocale::c(), QLocale(QLocale::Swedish, QLocale::Sweden)};
    // The scene holds numbers only, the text is where a locale could enter: one scene is
    // written under each locale.
    ListeObjets3D scene;
    ConstruireScene3DG(scene, d);
    for (int l = 0; l < 2; ++l) {
        QLocale::setDefault(locales[l]);
        textes[l] = Texte3DG(scene);
    }
    QLocale::setDefault(avant);
    size_t points = 0;
    for (const Volume& v : scene.Objets)
        points += v.Les_points.size();
    attendus.reserve(3 * points);
    for (const Volume& v : scene.Objets)
        for (const point& p : v.Les_points)
            attendus.insert(attendus.end(), {v.vrai_X + p.vrai_X, v.vrai_Y + p.vrai_Y, v.vrai_Z + p.vrai_Z});
    if (textes[0] != textes[1])
        return fuzz::Difference(QStringLiteral("the .3dg text in Swedish"), textes[0], textes[1]);

    const QByteArray& o = textes[0];
    const size_t sommets = attendus.size() / 3;
    size_t n = 0;
    bool faces = false;
    std::array<std::string_view, 3> champs;
    const char* p = o.constData();
    const char* const finTexte = p + o.size();
    for (qsizetype i = 0; p < finTexte; ++i) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', size_t(finTexte - p)));
        if (!nl)
            return QStringLiteral("the .3dg text does not end with its line end");
        if (nl == p || nl[-1] != '\r')
            return QStringLiteral(".3dg line %1 does not end with CR LF").arg(i + 1);
        const std::string_view ligne(p, size_t(nl - 1 - p));
        const char* fin = nl - 1;
        p = nl + 1;
        if (ligne.starts_with('p') && !faces) {
            char numero[24];
            const char* finNumero = std::to_chars(numero, numero + sizeof numero, n).ptr;
            const std::string_view attenduNumero(numero, size_t(finNumero - numero));
            if (!ligne.substr(1).starts_with(attenduNumero) || !Champs(ligne.data() + 1 + attenduNumero.size(), fin, champs))
                return QStringLiteral(".3dg line %1 is not vertex %2: %3").arg(i + 1).arg(n).arg(Latin1(ligne));
            for (int k = 0; k < 3; ++k) {
                double v = 0;
                const double attendu = double(attendus[3 * n + size_t(k)]);
                if (!Nombre(champs[size_t(k)], v))
                    return QStringLiteral(".3dg line %1: \"%2\" is not a number").arg(i + 1).arg(Latin1(champs[size_t(k)]));
                if (std::fabs(v - attendu) > 5e-7 * std::fabs(attendu) + 1e-30)
                    return QStringLiteral(".3dg line %1: %2 reads as %3, written for %4")
                        .arg(QString::number(i + 1), Latin1(champs[size_t(k)]), QString::number(v, 'g', 17),
                             QString::number(attendu, 'g', 17));
            }
            ++n;
        } else if (ligne.starts_with('f')) {
            faces = true;
            if (!Champs(ligne.data() + 1, fin, champs))
                return QStringLiteral(".3dg line %1 is not a face: %2").arg(i + 1).arg(Latin1(ligne));
            for (const std::string_view c : champs) {
                long long s = -1;
                const auto [finEntier, erreur] = std::from_chars(c.data(), c.data() + c.size(), s);
                if (erreur != std::errc() || finEntier != c.data() + c.size() || s < 0 || size_t(s) >= sommets)
                    return QStringLiteral(".3dg line %1 names vertex %2 of %3").arg(QString::number(i + 1), Latin1(c), QString::number(sommets));
            }
        } else {
            return QStringLiteral(".3dg line %1 is neither a vertex nor a face: %2").arg(i + 1).arg(Latin1(ligne));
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
