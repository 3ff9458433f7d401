#pragma once

// Plays one round of "Šťastných 10" on GameState and the main window.
void PlayLucky10Round();
