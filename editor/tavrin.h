#pragma once
// Tavrin's main window.
#include "platform/form.h"

class Tavrin : public platform::Form {
    Q_OBJECT
public:
    Tavrin();

protected:
    void Form_Load() override;
};
