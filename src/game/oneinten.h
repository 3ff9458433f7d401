#pragma once

// Plays one round of "1 : 10" on GameState and the main window.
void PlayOneInTenRound();
