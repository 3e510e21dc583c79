#pragma once

/// The least a frame of the game's kind can cost on this renderer: a bare program, all in plain OpenGL ES, that draws a
/// backdrop and 200 alpha-blended sprites of 128 pixels over a picture the size of the screen, and waits for the last
/// pixel. It shares the engine's context and leaves the engine's state as it found it.
namespace limit {

inline constexpr int kSprites = 200, kSpriteSide = 128;

/// Draws one frame, off screen, and returns when it has been rasterised.
void DrawFrame(int width, int height);
/// Screens of pixels that a frame fills.
double FillScreens(int width, int height);

}  // namespace limit
