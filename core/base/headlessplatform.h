#ifndef HEADLESSPLATFORM_H
#define HEADLESSPLATFORM_H

/**
 * Chooses Qt's "offscreen" platform when no display is set: neither DISPLAY nor WAYLAND_DISPLAY
 * nor QT_QPA_PLATFORM. A QgsApplication is a QApplication whatever its arguments, and without a
 * display its default platform aborts the process. Call it before the application is built;
 * a platform the user has chosen, or a display that is set, is left alone.
 */
void chooseHeadlessPlatform();

/**
 * Chooses Qt's "offscreen" platform whatever the environment says, for a program that never shows
 * a window: a DISPLAY that is set but cannot be reached (a closed SSH session's forwarding) would
 * abort the process while the application is built. Call it before the application is built.
 */
void useOffscreenPlatform();

#endif // HEADLESSPLATFORM_H
