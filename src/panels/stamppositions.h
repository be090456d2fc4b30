#pragma once

// Position codes of the text and image stamps, in the order of the panels'
// position lists; the custom one places the stamp at its x/y coordinates.
enum StampPosition {
    StampTopLeft = 0,
    StampBottomLeft = 1,
    StampCenter = 2,
    StampTopRight = 3,
    StampBottomRight = 4,
    StampTopCenter = 5,
    StampBottomCenter = 6,
    StampCustom = 7,
};
