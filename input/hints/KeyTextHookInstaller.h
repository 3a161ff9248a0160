#pragma once

/// Lets dialog texts name keys and show key-cap captions from this layer's key tables.
void installKeyTextHooks();
