#!/usr/bin/env python3
"""Compiles every source file of the tree on its own (syntax only), from the compile commands of
a build configured with one object per file. A batched build compiles a few files in one unit,
where one file's include serves its neighbours: a file that lacks an include it needs builds
there and fails in a tree built one file at a time.

Usage: check-each-file.py BUILD_DIR

Every tracked .cpp must have a compile command. A file whose command and whole set of included
files are unchanged since a run in which it compiled is not compiled again: the record of such
runs lies in the user's cache folder, keyed by paths relative to the checkout, so that clones
share it.
"""
import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys
import tempfile


def processeurs_permis():
    """The processors this process may run on, as nproc counts them: under a limit (a
    container's, taskset's) that is fewer than the machine has."""
    if hasattr(os, "sched_getaffinity"):
        return len(os.sched_getaffinity(0)) or 1
    return os.cpu_count() or 2


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    racine = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
    construction = os.path.realpath(sys.argv[1])
    with open(os.path.join(construction, "compile_commands.json"), encoding="utf-8") as f:
        base = json.load(f)

    commandes = {}
    for entree in base:
        fichier = os.path.realpath(os.path.join(entree["directory"], entree["file"]))
        if not fichier.startswith(racine + os.sep) or fichier.startswith(construction + os.sep):
            continue  # generated files (meta-object code) are not ours to check
        relatif = os.path.relpath(fichier, racine)
        if "arguments" in entree:
            arguments = list(entree["arguments"])
        else:
            arguments = shlex.split(entree["command"])
        commandes.setdefault(relatif, (entree["directory"], arguments))

    suivis = subprocess.run(["git", "-C", racine, "ls-files", "-z", "--", "*.cpp"],
                            check=True, capture_output=True).stdout.decode().split("\0")
    def sans_code(f):
        with open(os.path.join(racine, f), encoding="utf-8", errors="replace") as texte:
            return all(not l.strip() or l.lstrip().startswith("//") for l in texte)

    # A placeholder with no code needs no command.
    sans_commande = sorted(f for f in suivis if f and f not in commandes
                           and os.path.exists(os.path.join(racine, f)) and not sans_code(f))
    if sans_commande:
        print("check-each-file: these files have no compile command in the build with one object per "
              "file, so nothing checks that they compile:", file=sys.stderr)
        for f in sans_commande:
            print("  " + f, file=sys.stderr)
        return 1

    cache = os.path.join(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"),
                         "tavrin", "check-each-file")
    os.makedirs(cache, exist_ok=True)
    empreintes = {}

    def empreinte_fichier(chemin):
        if chemin not in empreintes:
            try:
                with open(chemin, "rb") as f:
                    empreintes[chemin] = hashlib.sha256(f.read()).hexdigest()
            except OSError:
                empreintes[chemin] = "missing"
        return empreintes[chemin]

    def neutre(texte):
        # The checkout's and the build's folders out of the key, so that clones share records.
        return texte.replace(construction, "@BUILD@").replace(racine, "@SRC@")

    def commande_seule(arguments):
        """The compile command with its object and dependency outputs replaced by a syntax check."""
        resultat = []
        sauter = False
        for a in arguments:
            if sauter:
                sauter = False
                continue
            if a in ("-o", "-MT", "-MF", "-MQ"):
                sauter = True
                continue
            if a in ("-c", "-MD", "-MMD"):
                continue
            resultat.append(a)
        return resultat

    def verifier(relatif):
        dossier, arguments = commandes[relatif]
        commande = commande_seule(arguments)
        cle = hashlib.sha256(neutre("\0".join(commande) + "\0" + relatif).encode()).hexdigest()
        trace = os.path.join(cache, cle)
        try:
            with open(trace, encoding="utf-8") as f:
                dependances = json.load(f)
            if all(empreinte_fichier(os.path.join(racine, d) if not os.path.isabs(d) else d) == h
                   for d, h in dependances):
                return relatif, True, None
        except (OSError, ValueError):
            pass
        with tempfile.TemporaryDirectory() as tmp:
            fichier_d = os.path.join(tmp, "deps.d")
            sortie = subprocess.run(commande + ["-fsyntax-only", "-MD", "-MF", fichier_d],
                                    cwd=dossier, capture_output=True, text=True)
            if sortie.returncode != 0:
                return relatif, False, sortie.stderr
            with open(fichier_d, encoding="utf-8") as f:
                texte = f.read().replace("\\\n", " ")
        noms = shlex.split(texte.split(":", 1)[1]) if ":" in texte else []
        dependances = []
        for n in noms:
            chemin = os.path.realpath(os.path.join(dossier, n))
            cle_chemin = os.path.relpath(chemin, racine) if chemin.startswith(racine + os.sep) else chemin
            dependances.append((cle_chemin, empreinte_fichier(chemin)))
        with tempfile.NamedTemporaryFile("w", dir=cache, delete=False, encoding="utf-8") as f:
            json.dump(dependances, f)
        os.replace(f.name, trace)
        return relatif, False, None

    travaux = int(os.environ.get("JOBS") or processeurs_permis())
    echecs = []
    deja = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=travaux) as pool:
        for relatif, connu, erreur in pool.map(verifier, sorted(commandes)):
            if erreur is not None:
                echecs.append((relatif, erreur))
            elif connu:
                deja += 1
    for relatif, erreur in echecs:
        lignes = erreur.splitlines()
        print(f"check-each-file: {relatif} does not compile on its own:", file=sys.stderr)
        print("\n".join(lignes[:25] + (["  ..."] if len(lignes) > 25 else [])), file=sys.stderr)
    if echecs:
        print(f"check-each-file: {len(echecs)} of {len(commandes)} files do not compile on their own "
              "(each needs every include it uses)", file=sys.stderr)
        return 1
    print(f"check-each-file: all {len(commandes)} files compile on their own "
          f"({deja} unchanged since a run that compiled them)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
