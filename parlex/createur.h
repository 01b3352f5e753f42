#pragma once
// Parlex's main window.
#include "platform/form.h"

class Createur : public platform::Form {
    Q_OBJECT
public:
    Createur();

protected:
    void Form_Load() override;
};
