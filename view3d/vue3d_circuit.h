#pragma once
// The View menu's 3D view of the board: asks the 3D options, fills the scene with the plate
// and the components' bodies and shows the 3D view with its starting values. Does nothing
// while the 3D view is open, or when the options are cancelled.
struct Document;

// True when the scene was built and the view shown.
bool AfficherCircuit3D(const Document& Doc);

// The 3D options dialog answered: false when cancelled (or closed), otherwise the two
// choices.
struct Choix3D {
    bool SurfacesPrecises = true;
    bool PlaquetteSolide = false;
};
bool DemanderParams3D(Choix3D& choix);
