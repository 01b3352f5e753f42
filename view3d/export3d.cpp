/*
 * Encodes a 3D scene as a binary STL file or a .3dg text mesh, and runs the board's two export
 * commands. Each command asks for a path, builds the board into the shared scene from Scene3D,
 * encodes it and writes the bytes in one call; a failed write is shown with the path and the
 * reason. The STL buffer is sized from the triangle count up front and filled in place, so every
 * face must yield exactly fifty bytes.
 */
#include "view3d/export3d.h"

#include "language/lng_module.h"
#include "language/mess.h"
#include "language/nombres.h"
#include "language/select_file.h"
#include "model/document.h"
#include "platform/files.h"
#include "view3d/scene_circuit.h"

#include <QtEndian>
#include <cmath>
#include <cstring>

namespace {

struct V3 {
    float x, y, z;
};

// The facets are stored straight into the file's bytes: no per-field append.
char* Poser(char* o, float f)
{
    // The bit pattern goes out as a little-endian 32-bit word whatever the host's byte order.
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    qToLittleEndian(bits, o);
    return o + 4;
}

char* Poser(char* o, const V3& v)
{
    o = Poser(o, v.x);
    o = Poser(o, v.y);
    return Poser(o, v.z);
}

V3 PositionSTL(const Volume& v, const point& p)
{
    // Negating Y mirrors the scene, which reverses each face's winding; the writer puts B before A
    // to turn it back.
    return { v.vrai_X + p.vrai_X, -(v.vrai_Y + p.vrai_Y), v.vrai_Z + p.vrai_Z };
}

} // namespace

QByteArray STLBinaire(const ListeObjets3D& Scene)
{
    const size_t n = Scene.NombreTriangles();
    // 84 bytes of header and count, then 50 per facet (12 floats and a 2-byte word): two triangles
    // make 184. The buffer is uninitialised, so the loop must write every byte.
    QByteArray o(qsizetype(84 + 50 * n), Qt::Uninitialized);
    char* p = o.data();
    std::memset(p, ' ', 80);
    p += 80;
    qToLittleEndian(uint32_t(n), p);
    p += 4;
    for (const Volume& v : Scene.Objets) {
        for (const Triangle& t : v.Les_triangles) {
            V3 A{ 0, 0, 0 }, B{ 0, 0, 0 }, C{ 0, 0, 0 };
            // A face naming a missing vertex is written flat at the origin rather than dropped,
            // so the count stays the sum of the faces.
            if (v.PointExiste(t.pt1) && v.PointExiste(t.pt2) && v.PointExiste(t.pt3)) {
                A = PositionSTL(v, v.Point(t.pt1));
                B = PositionSTL(v, v.Point(t.pt2));
                C = PositionSTL(v, v.Point(t.pt3));
            }
            // (C − A) × (B − A), which is the right-hand normal of the written order B, A, C.
            V3 nrm{ (C.y - A.y) * (B.z - A.z) - (C.z - A.z) * (B.y - A.y),
                    (C.z - A.z) * (B.x - A.x) - (C.x - A.x) * (B.z - A.z),
                    (C.x - A.x) * (B.y - A.y) - (C.y - A.y) * (B.x - A.x) };
            // For a zero-area face l2 is 0 and r infinite; the test keeps the normal at (0, 0, 0)
            // instead of NaN.
            const double l2 = double(nrm.x * nrm.x + nrm.y * nrm.y + nrm.z * nrm.z);
            const float r = float(1.0 / std::sqrt(l2));
            if (l2 > 0 && std::isfinite(r))
                nrm = { nrm.x * r, nrm.y * r, nrm.z * r };
            else
                nrm = { 0, 0, 0 };
            p = Poser(p, nrm);
            p = Poser(p, B);
            p = Poser(p, A);
            p = Poser(p, C);
            // Only the style's low 16 bits fit the attribute word.
            qToLittleEndian(uint16_t(t.style), p);
            p += 2;
        }
    }
    return o;
}

QString FormatNombre3D(float Valeur)
{
    // A negative zero reads as 0.
    return NombreGeneral(double(Valeur + 0.0f), 7);
}

namespace {

// Writes an integer in decimal; returns the end.
char* EntierDecimal(char* o, int64_t n)
{
    // The magnitude as unsigned, so that the smallest value too has its digits.
    uint64_t u = uint64_t(n);
    if (n < 0) {
        *o++ = '-';
        // Negation modulo 2^64: INT64_MIN casts to 2^63, and 0 − u leaves 2^63, its true
        // magnitude.
        u = 0 - u;
    }
    char b[24];
    int k = 0;
    // Digits come out lowest first and are copied back reversed; the do-while makes 0 give "0",
    // and −305 gives "-305".
    do {
        b[k++] = char('0' + u % 10);
        u /= 10;
    } while (u > 0);
    while (k > 0)
        *o++ = b[--k];
    return o;
}

} // namespace

QByteArray Texte3DG(ListeObjets3D& Scene)
{
    // Each line is made in a small buffer and appended whole: the longest vertex line is
    // "p" + 19 digits + "(" + three numbers + two commas + ")\r\n".
    constexpr int LigneMax = 24 + 3 * FormeGeneraleMax + 8;
    size_t points = 0, triangles = 0;
    for (const Volume& v : Scene.Objets) {
        points += v.Les_points.size();
        triangles += v.Les_triangles.size();
    }
    QByteArray o;
    // An estimate only, to spare reallocations.
    o.reserve(qsizetype(points * 40 + triangles * 24));
    char ligne[LigneMax];
    int64_t n = -1;
    std::vector<int64_t> premiers;
    premiers.reserve(Scene.Objets.size());
    for (Volume& v : Scene.Objets) {
        // Each solid's first vertex number: solids of 4 and 3 vertices give {0, 4}.
        premiers.push_back(n + 1);
        for (point& p : v.Les_points) {
            ++n;
            p.X = float(n);
            char* c = ligne;
            *c++ = 'p';
            c = EntierDecimal(c, n);
            *c++ = '(';
            c += FormeGenerale(c, double(v.vrai_X + p.vrai_X + 0.0f), 7);
            *c++ = ',';
            c += FormeGenerale(c, double(v.vrai_Y + p.vrai_Y + 0.0f), 7);
            *c++ = ',';
            c += FormeGenerale(c, double(v.vrai_Z + p.vrai_Z + 0.0f), 7);
            *c++ = ')';
            *c++ = '\r';
            *c++ = '\n';
            o.append(ligne, c - ligne);
        }
    }
    // Numbers come from each solid's first number, exact however large the scene.
    for (size_t i = 0; i < Scene.Objets.size(); ++i) {
        for (const Triangle& t : Scene.Objets[i].Les_triangles) {
            char* c = ligne;
            *c++ = 'f';
            *c++ = '(';
            // Face indices count from 1 within their solid: the second solid's 1, 2, 3 become
            // f(4,5,6).
            c = EntierDecimal(c, premiers[i] + t.pt1 - 1);
            *c++ = ',';
            c = EntierDecimal(c, premiers[i] + t.pt2 - 1);
            *c++ = ',';
            c = EntierDecimal(c, premiers[i] + t.pt3 - 1);
            *c++ = ')';
            *c++ = '\r';
            *c++ = '\n';
            o.append(ligne, c - ligne);
        }
    }
    return o;
}

bool EcrireFichier3D(const QString& Chemin, const QByteArray& Octets, QString* Erreur)
{
    return platform::writeBinaryFile(Chemin, Octets, Erreur);
}

namespace {

bool Ecrire(const QString& chemin, const QByteArray& octets)
{
    QString erreur;
    if (EcrireFichier3D(chemin, octets, &erreur))
        return true;
    Mess::Montrer(LNG_GetMsg(QStringLiteral("ModuleVolume"), QStringLiteral("Export3DEchec")) + QStringLiteral("\r\n\r\n") +
                      chemin + QStringLiteral("\r\n\r\n") + erreur,
                  0, LNG_GetMsg(QStringLiteral("ModuleVolume"), QStringLiteral("Export3DTitre")));
    return false;
}

} // namespace

bool ExporterSTLCircuit(const Document& Doc)
{
    // An empty path means the user cancelled: nothing is built or written.
    const QString chemin = ChoisirFichierAEcrire(QStringLiteral("*.STL"), QStringLiteral(".stl"));
    if (chemin.isEmpty())
        return false;
    ListeObjets3D& scene = Scene3D();
    ConstruireSceneSTL(scene, Doc);
    return Ecrire(chemin, STLBinaire(scene));
}

bool Exporter3DGCircuit(const Document& Doc)
{
    const QString chemin = ChoisirFichierAEcrire(QStringLiteral("*.3DG"), QStringLiteral(".3dg"));
    if (chemin.isEmpty())
        return false;
    ListeObjets3D& scene = Scene3D();
    ConstruireScene3DG(scene, Doc);
    return Ecrire(chemin, Texte3DG(scene));
}
