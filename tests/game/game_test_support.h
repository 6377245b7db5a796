// Shared fixture of the game-control tests: a fresh board and game state over the fake view.
#pragma once

#include <gtest/gtest.h>

#include "fake_view.h"
#include "game/board.h"
#include "game/game_flow.h"
#include "solver/puzzle_start.h"
#include "solver/solver.h"

constexpr const char* kUniquePuzzle = "53..7...."
                                      "6..195..."
                                      ".98....6."
                                      "8...6...3"
                                      "4..8.3..1"
                                      "7...2...6"
                                      ".6....28."
                                      "...419..5"
                                      "....8..79";

constexpr const char* kUniqueSolution = "534678912"
                                        "672195348"
                                        "198342567"
                                        "859761423"
                                        "426853791"
                                        "713924856"
                                        "961537284"
                                        "287419635"
                                        "345286179";

// A fresh game state with its board, as the main window makes them.
class GameTest : public ::testing::Test {
  protected:
    GameState game;

    void SetUp() override
    {
        fakeView.reset();
        game.board = std::make_unique<Board>();
        game.view = fakeView.window;
    }
    void TearDown() override
    {
        fakeView.whileBoxIsUp = nullptr;
        // The game reaches the window through its view alone.
        EXPECT_EQ(fakeView.strayWindows, 0);
    }
    // Digits row by row, '.' or '0' for an empty cell; all become givens.
    void fillPuzzle(const char* rows)
    {
        for (int i = 0; i < 81; ++i) {
            char c = rows[i];
            game.board->puzzle[i].setGiven(static_cast<std::int16_t>(c >= '1' && c <= '9' ? c - '0' : 0));
        }
    }
};
