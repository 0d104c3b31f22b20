#pragma once

#include "Rules/Board.h"

#include <sstream>
#include <string>
#include <vector>

namespace tilewander::rules {

/// A board drawn as rows of words, one word a cell:
///   `#` a hole, `.` an empty cell, `1` to `6` a piece of that colour, `S` a stone, `V` a virus,
///   `B` a colour bomb, `J` a jewel;
/// and after the first letter any of: `^` a spawn cell, `i` ice, `w` a web, `_` a wooden board on the
/// lower edge, `]` one on the right edge, `c` a piece that changes colour, `r` a row clear, `m` moving.
inline Board boardPicture(const std::vector<std::string>& rows) {
    Board board;
    board.rows = static_cast<int>(rows.size());
    for (const std::string& row : rows) {
        std::istringstream words(row);
        int cols = 0;
        for (std::string word; words >> word; ++cols) {
            Cell cell;
            cell.hole = word[0] == '#';
            if (const char what = word[0]; what != '#' && what != '.') {
                Piece piece;
                if (what >= '1' && what <= '6')
                    piece.type = CandyType{what - '0'};
                else if (what == 'S')
                    piece.type = CandyType::Stone;
                else if (what == 'V')
                    piece.type = CandyType::Virus;
                else if (what == 'J')
                    piece.type = CandyType::FirstJewel;
                else if (what == 'B')
                    piece = {CandyType::ColourBomb, CandyFlag::ColourBomb};
                cell.piece = piece;
            }
            for (const char mark : word.substr(1)) {
                switch (mark) {
                case '^': cell.spawns = true; break;
                case 'i': cell.ice = true; break;
                case 'w': cell.web = true; break;
                case '_': cell.walls[1] = true; break;
                case ']': cell.walls[3] = true; break;
                case 'c': cell.piece->changesColour = true; break;
                case 'r': cell.piece->flag = CandyFlag::RowClear; break;
                case 'm': cell.piece->moving = true; break;
                default: break;
                }
            }
            board.cells.push_back(cell);
        }
        board.cols = cols;
    }
    return board;
}

} // namespace tilewander::rules
