#pragma once

class QToolButton;

// The flat add and remove buttons of the preset bar and the image stamp
// panel: their icons (remove greys out when disabled) and style.
void setupAddRemoveButtons(QToolButton* add, QToolButton* remove);
