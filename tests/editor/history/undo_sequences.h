#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Random sequences of what a user does to a drawing (figures with the TELA and PAINEL tools,
// text sessions and zoom edits at the TELA menu, panel reads and saves, paging, cursor moves,
// Ctrl+Z, Ctrl+Y, Ctrl+C and closing the window with N, at the main loop, inside the tools and
// at menus), each turned into two key scripts: the sequence as typed, and the reference, the
// same drawing made again without the steps that were taken back. Both end by opening and
// leaving a menu and a Ctrl+C, so that whatever panel memory holds shows on the screen.
//
// The reference is built from a small model of the history: a stack of the operations done and
// one of those undone, the window each drawing was last seen at, and what a Ctrl+C inside a
// TELA tool loses (the figures still only on the screen, itself a step). Every figure starts
// and ends at the cursor and no two are alike, so an operation can be left out without moving
// the others.
namespace editor::testing {

// One thing the user does. The kinds below say which fields count.
struct Action {
  enum Kind : std::uint8_t {
    Figure,     // a figure inside the current tool visit, `ox`, `oy` steps from the cursor
                // to `dx`, `dy` steps from there
    ToolVisit,  // enter `tool` from the main loop; the figures follow; ends at `VisitEnd`
    MenuVisit,  // enter the TELA menu; text sessions and zoom edits follow; ends at `VisitEnd`
    Text,       // a text session from the TELA menu: `text`
    ZoomEdit,   // a zoom edit from the TELA menu: two cells changed
    VisitEnd,   // leave the visit: `end`
    Undo,       // Ctrl+Z (at the main loop, or inside a tool visit)
    Redo,       // Ctrl+Y
    Restart,    // Ctrl+C at the main loop
    Close,      // the window closed at the main loop, N to the exit question
    Page,       // F9 and one half screen down (`dy` > 0) or up
    Move,       // the cursor moved by `dx`, `dy` steps at the main loop
    Save,       // DISCO, panel save under the new name S<n>
    Read,       // DISCO, panel read of A.PNL over the drawing
  };
  enum Tool : std::uint8_t { Line, Rectangle, Circle, Invert, PanelLine };
  enum End : std::uint8_t { Leave, CtrlC, CloseN };

  Kind kind = Undo;
  Tool tool = Line;
  End end = Leave;
  int dx = 0;
  int dy = 0;
  int ox = 0;
  int oy = 0;
  std::string text;
};

struct Scripts {
  std::string typed;
  std::string reference;
  int operations = 0;  // figures, texts, zoom edits, reads: what can be a step
};

namespace sequences {

// The cursor may wander this many steps (20 x 10 pixels) from the middle of the screen, and a
// figure reaches a few more: never near an edge, where the window would scroll, nor, in panel
// mode, past the reduced view (160 pixels wide for this format), where the cursor stops.
constexpr int CursorReach = 7;
constexpr int CursorReachDown = 5;
constexpr int FigureReach = 3;
constexpr int ScreenReach = 13;
constexpr int ScreenReachDown = 8;
constexpr int ViewReach = 3;
constexpr int ViewReachDown = 5;
constexpr int WindowPages = 6;  // a 768-row panel pages down by 96 rows six times

inline std::string Steps(int dx, int dy) {
  std::string keys;
  for (int i = 0; i < std::abs(dx); ++i) keys += dx > 0 ? "Right " : "Left ";
  for (int i = 0; i < std::abs(dy); ++i) keys += dy > 0 ? "Down " : "Up ";
  return keys;
}

inline std::string ToolKeys(Action::Tool tool) {
  switch (tool) {
    case Action::Line: return "F2 l ";
    case Action::Rectangle: return "F2 r ";
    case Action::Circle: return "F2 u ";
    case Action::Invert: return "F2 i ";
    case Action::PanelLine: return "F3 l ";
  }
  return "";
}

// A figure from `ox`, `oy` steps off the cursor to `dx`, `dy` steps further, and the cursor
// back where it was.
inline std::string FigureKeys(int ox, int oy, int dx, int dy) {
  return Steps(ox, oy) + "Enter " + Steps(dx, dy) + "Enter " + Steps(-dx - ox, -dy - oy);
}

// Where figures lie, in pixels of one of two places: the panel under the window's rows (TELA
// figures and texts) or the reduced view (PAINEL figures). A figure that adds ink by OR (a
// line, a text) changes the drawing for sure when its first pixel lies outside every other
// figure's box: the model allows no other, so that every operation it counts is a step.
struct Box {
  int place = 0;
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Holds(int p, int px, int py) const {
    return p == place && px >= left - 1 && px <= right + 1 && py >= top - 1 && py <= bottom + 1;
  }
};

inline std::string TextKeys(const std::string& text) { return "e e \"" + text + "\" Esc "; }
constexpr const char* ZoomKeys = "z Enter F1 Right F1 Enter ";
// A.PNL holds a rectangle from (260, 76) to (320, 116) and a line from (260, 116) to (360, 116).
constexpr const char* ReadKeys = "F5 p l s ";  // then "n" to a save question, the list's first
constexpr const char* Ending = "F2 Esc Ctrl+C";

// What the model keeps of one operation: how to make it again, and where.
struct Operation {
  enum Kind : std::uint8_t { Figure, MenuItem, Read, Loss } kind = Figure;
  std::string keys;      // Figure: the tool, the figure, the leave; MenuItem: from the menu
  int visit = 0;         // the visit it belongs to
  int window = 0;        // the window it was made at
  int x = 0, y = 0;      // the cursor it was made at (the visit's start for menu items)
  std::vector<int> lost;  // Loss: the operations a Ctrl+C inside a tool took off the screen
};

// The drawing a list of operations makes, as the operations that show: a read starts anew,
// a loss takes its operations away. Two drawings are alike when these lists are.
inline std::vector<int> Shown(const std::vector<Operation>& ops, const std::vector<int>& done) {
  std::vector<int> shown;
  for (int id : done) {
    const Operation& op = ops[id];
    if (op.kind == Operation::Read) {
      shown.assign(1, id);
    } else if (op.kind == Operation::Loss) {
      for (int lost : op.lost) std::erase(shown, lost);
    } else {
      shown.push_back(id);
    }
  }
  // Every read gives the same drawing: name them all by the first.
  for (int& id : shown) {
    if (ops[id].kind == Operation::Read) id = -1;
  }
  return shown;
}

// Replays `actions` through the model; nullopt when they cannot be typed as they stand (a
// figure with the cursor unknown or too far out, two figures alike, an end outside a visit).
inline std::optional<Scripts> Build(const std::vector<Action>& actions) {
  Scripts out;
  std::vector<Operation> ops;
  std::vector<int> done;        // ids, oldest first
  std::vector<int> undone;      // ids, the next to redo last
  std::vector<int> windows{0};  // the window each drawing of `done` was last seen at (one more)
  std::vector<int> redo_windows;
  std::vector<int> baseline;  // Shown() of the drawing last read or saved
  int window = 0;
  int x = 0, y = 0;
  bool cursor_known = true;
  std::set<std::tuple<int, int, int, int, int, int>> figures_made;
  std::vector<Box> boxes;
  // A.PNL's rectangle and line (see the test's PanelToRead): a line along them adds nothing.
  const std::vector<Box> read_boxes = {{0, -60, -20, 0, 20}, {0, -60, 20, 40, 20}};
  auto free_at = [&](int place, int px, int py) {
    for (const Box& box : boxes) {
      if (box.Holds(place, px, py)) return false;
    }
    return true;
  };
  std::set<std::tuple<int, int, int>> zooms_made;  // a second zoom edit there would undo it
  int saves = 0;
  enum class Where { Main, Tool, Menu } where = Where::Main;
  Action::Tool tool = Action::Line;
  int visit = 0;
  std::size_t synced = 0;  // inside a TELA tool: done.size() when the panel last held it all
  int menu_x = 0, menu_y = 0;
  std::string typed = "Enter ";

  auto modified = [&] { return Shown(ops, done) != baseline; };
  // A change that makes a new drawing is a step; one that gives the same drawing is none.
  auto step = [&](Operation op) {
    ops.push_back(std::move(op));
    std::vector<int> after = done;
    after.push_back(static_cast<int>(ops.size()) - 1);
    if (Shown(ops, after) == Shown(ops, done)) return false;
    done = after;
    windows.push_back(window);
    undone.clear();
    redo_windows.clear();
    return true;
  };
  auto undo = [&] {
    if (done.empty()) return false;
    undone.push_back(done.back());
    done.pop_back();
    redo_windows.push_back(windows.back());
    windows.pop_back();
    window = windows.back();
    return true;
  };
  auto redo = [&] {
    if (undone.empty()) return false;
    done.push_back(undone.back());
    undone.pop_back();
    windows.push_back(redo_windows.back());
    redo_windows.pop_back();
    window = windows.back();
    return true;
  };
  auto restart = [&] {
    x = y = 0;
    cursor_known = true;
  };

  for (const Action& a : actions) {
    switch (a.kind) {
      case Action::ToolVisit:
        if (where != Where::Main || !cursor_known) return std::nullopt;
        where = Where::Tool;
        tool = a.tool;
        ++visit;
        synced = done.size();
        typed += ToolKeys(tool);
        break;
      case Action::MenuVisit:
        if (where != Where::Main || !cursor_known) return std::nullopt;
        where = Where::Menu;
        ++visit;
        menu_x = x;
        menu_y = y;
        typed += "F2 ";
        break;
      case Action::Figure: {
        if (where != Where::Tool || (a.dx == 0 && a.dy == 0)) return std::nullopt;
        // A rectangle, ellipse or block needs both sides; a flat one draws nothing.
        const bool lines = tool == Action::Line || tool == Action::PanelLine;
        if (!lines && (a.dx == 0 || a.dy == 0)) return std::nullopt;
        if (std::abs(a.dx) > FigureReach || std::abs(a.dy) > FigureReach ||
            std::abs(a.ox) > FigureReach || std::abs(a.oy) > FigureReach) {
          return std::nullopt;
        }
        const bool panel = tool == Action::PanelLine;
        const int bx = panel ? 0 : x, by = panel ? 0 : y;
        const int reach = panel ? ViewReach : ScreenReach;
        const int reach_down = panel ? ViewReachDown : ScreenReachDown;
        for (const auto& [px, py] : {std::pair{bx + a.ox, by + a.oy},
                                     std::pair{bx + a.ox + a.dx, by + a.oy + a.dy}}) {
          if (std::abs(px) > reach || std::abs(py) > reach_down) return std::nullopt;
        }
        const int place = panel ? 1 : 0;
        const int sx = 20 * ((panel ? 0 : x) + a.ox);
        const int sy = 10 * ((panel ? 0 : y) + a.oy) + (panel ? 0 : 96 * window);
        if (!figures_made.emplace(tool, place, sx, sy, a.dx, a.dy).second) return std::nullopt;
        if (lines && !free_at(place, sx, sy)) return std::nullopt;
        for (const Box& box : read_boxes) {
          if (lines && box.Holds(place, sx, sy)) return std::nullopt;
        }
        const int ex = sx + 20 * a.dx, ey = sy + 10 * a.dy;
        if (tool == Action::Circle) {  // the first point is the centre
          boxes.push_back({place, std::min(sx - (ex - sx), ex), std::min(sy - (ey - sy), ey),
                           std::max(sx - (ex - sx), ex), std::max(sy - (ey - sy), ey)});
        } else {
          boxes.push_back(
              {place, std::min(sx, ex), std::min(sy, ey), std::max(sx, ex), std::max(sy, ey)});
        }
        Operation op;
        op.kind = Operation::Figure;
        op.keys = ToolKeys(tool) + FigureKeys(a.ox, a.oy, a.dx, a.dy) + "Esc Esc ";
        op.visit = visit;
        op.window = window;
        op.x = x;
        op.y = y;
        step(std::move(op));
        ++out.operations;
        typed += FigureKeys(a.ox, a.oy, a.dx, a.dy);
        break;
      }
      case Action::Text:
      case Action::ZoomEdit: {
        if (where != Where::Menu) return std::nullopt;
        if (a.kind == Action::ZoomEdit && cursor_known &&
            !zooms_made.emplace(window, x, y).second) {
          return std::nullopt;
        }
        if (a.kind == Action::Text) {
          // A text, as far as its first glyph reaches; only where the cursor is known.
          const int sx = 20 * x, sy = 10 * y + 96 * window;
          if (!cursor_known || !free_at(0, sx, sy)) return std::nullopt;
          boxes.push_back({0, sx - 2, sy - 14, sx + 10 * static_cast<int>(a.text.size()), sy + 4});
        }
        Operation op;
        op.kind = Operation::MenuItem;
        op.keys = a.kind == Action::Text ? TextKeys(a.text) : ZoomKeys;
        op.visit = visit;
        op.window = window;
        op.x = menu_x;
        op.y = menu_y;
        typed += op.keys;
        step(std::move(op));
        ++out.operations;
        cursor_known = false;
        break;
      }
      case Action::VisitEnd:
        if (where == Where::Main) return std::nullopt;
        if (a.end == Action::Leave) {
          typed += where == Where::Tool ? "Esc Esc " : "Esc ";
        } else if (a.end == Action::CtrlC) {
          typed += "Ctrl+C ";
          // Inside a TELA tool the figures since the panel last held the drawing were only on
          // the screen: the restart loads the screen from the panel, and that is a step.
          if (where == Where::Tool && tool != Action::PanelLine && synced < done.size()) {
            Operation loss;
            loss.kind = Operation::Loss;
            loss.lost.assign(done.begin() + static_cast<long>(synced), done.end());
            step(std::move(loss));
          }
          restart();
        } else {
          typed += "Close n ";
          restart();
        }
        where = Where::Main;
        break;
      case Action::Undo:
      case Action::Redo:
        if (where == Where::Menu) return std::nullopt;
        typed += a.kind == Action::Undo ? "Ctrl+Z " : "Ctrl+Y ";
        // Inside a TELA tool a step put back fills the panel as well as the screen.
        if ((a.kind == Action::Undo ? undo() : redo()) && where == Where::Tool) {
          synced = done.size();
        }
        break;
      case Action::Restart:
      case Action::Close:
        if (where != Where::Main) return std::nullopt;
        typed += a.kind == Action::Restart ? "Ctrl+C " : "Close n ";
        restart();
        break;
      case Action::Page: {
        if (where != Where::Main) return std::nullopt;
        const int to = window + (a.dy > 0 ? 1 : -1);
        if (to < 0 || to > WindowPages) return std::nullopt;
        window = to;
        windows.back() = window;  // the same drawing seen at another window: no step
        typed += a.dy > 0 ? "F9 Down Esc " : "F9 Up Esc ";
        break;
      }
      case Action::Move:
        if (where != Where::Main || !cursor_known) return std::nullopt;
        if (std::abs(x + a.dx) > CursorReach || std::abs(y + a.dy) > CursorReachDown) {
          return std::nullopt;
        }
        x += a.dx;
        y += a.dy;
        typed += Steps(a.dx, a.dy);
        break;
      case Action::Save:
        if (where != Where::Main) return std::nullopt;
        typed += "F5 p g \"S" + std::to_string(++saves) + "\" Enter ";
        baseline = Shown(ops, done);
        break;
      case Action::Read: {
        if (where != Where::Main) return std::nullopt;
        typed += std::string(ReadKeys) + (modified() ? "n " : "") + "Enter Enter ";
        Operation read;
        read.kind = Operation::Read;
        read.window = window;
        step(std::move(read));
        ++out.operations;
        baseline = Shown(ops, {static_cast<int>(ops.size()) - 1});
        break;
      }
    }
  }
  if (where != Where::Main || !cursor_known) return std::nullopt;
  out.typed = typed + Ending;

  // The reference: each operation still shown made again at its window and cursor, from the
  // main loop, in the order they were made; a visit's menu items together, as typed.
  std::vector<int> shown;
  for (int id : Shown(ops, done)) {
    if (id >= 0) shown.push_back(id);
  }
  std::vector<int> made;  // what the reference makes: a read first if the drawing has one
  std::vector<int> alive = done;
  std::string reference = "Enter ";
  int ref_window = 0;
  std::vector<int> ref_done;
  std::vector<int> ref_baseline;
  auto page_to = [&](int to) {
    if (to == ref_window) return;
    reference += "F9 " + Steps(0, to - ref_window) + "Esc ";
    ref_window = to;
  };
  bool has_read = false;
  for (int id : Shown(ops, done)) has_read = has_read || id < 0;
  if (has_read) {
    reference += std::string(ReadKeys) + "Enter Enter ";
    ref_baseline = {-1};
    ref_done = {-1};
  }
  int open_visit = -1;
  for (int id : shown) {
    const Operation& op = ops[id];
    if (op.kind == Operation::MenuItem && op.visit == open_visit) {
      reference += op.keys;
      continue;
    }
    if (open_visit >= 0) reference += "Esc Ctrl+C ";
    open_visit = -1;
    page_to(op.window);
    reference += "Ctrl+C " + Steps(op.x, op.y);
    if (op.kind == Operation::MenuItem) {
      reference += "F2 " + op.keys;
      open_visit = op.visit;
    } else {
      reference += op.keys;
    }
  }
  if (open_visit >= 0) reference += "Esc Ctrl+C ";
  page_to(window);
  out.reference = reference + Ending;
  return out;
}

// A random sequence of about `length` actions that Build accepts, from `seed`.
inline std::vector<Action> Generate(std::uint32_t seed, int length) {
  std::mt19937 random(seed);
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  auto span = [&] { return pick(2 * FigureReach + 1) - FigureReach; };
  std::vector<Action> actions;
  auto accepted = [&](const Action& a) {
    actions.push_back(a);
    if (Build(actions) || [&] {
          // Accepted while a visit is open or the cursor is unknown: closed later.
          std::vector<Action> closed = actions;
          Action end;
          end.kind = Action::VisitEnd;
          end.end = Action::CtrlC;
          closed.push_back(end);
          if (Build(closed)) return true;
          Action restart;
          restart.kind = Action::Restart;
          closed.back() = restart;
          return Build(closed).has_value();
        }()) {
      return true;
    }
    actions.pop_back();
    return false;
  };
  int texts = 0;
  while (static_cast<int>(actions.size()) < length) {
    Action a;
    const int choice = pick(20);
    if (choice < 5) {  // a tool visit with figures, undo and redo inside
      a.kind = Action::ToolVisit;
      a.tool = static_cast<Action::Tool>(pick(5));
      if (!accepted(a)) continue;
      const int items = 1 + pick(4);
      for (int i = 0; i < items; ++i) {
        Action inside;
        const int what = pick(6);
        inside.kind = what < 4 ? Action::Figure : what == 4 ? Action::Undo : Action::Redo;
        inside.dx = span();
        inside.dy = span();
        inside.ox = span();
        inside.oy = span();
        accepted(inside);
      }
      Action end;
      end.kind = Action::VisitEnd;
      end.end = static_cast<Action::End>(pick(5) < 3 ? 0 : pick(2) + 1);
      accepted(end);
    } else if (choice < 7) {  // one-shot operations at the TELA menu
      a.kind = Action::MenuVisit;
      if (!accepted(a)) continue;
      // A text, a zoom edit, or both: each a step of its own.
      const int shape = pick(3);
      if (shape != 1) {
        Action item;
        item.kind = Action::Text;
        item.text = std::string(1, static_cast<char>('a' + texts % 26)) +
                    static_cast<char>('0' + texts / 26 % 10);
        ++texts;
        accepted(item);
      }
      if (shape != 0) {
        Action item;
        item.kind = Action::ZoomEdit;
        accepted(item);
      }
      Action end;
      end.kind = Action::VisitEnd;
      end.end = static_cast<Action::End>(pick(3));
      accepted(end);
      // The texts moved the cursor: undo and redo at the main loop, then a restart.
      for (int i = pick(3); i > 0; --i) {
        Action key;
        key.kind = pick(2) ? Action::Undo : Action::Redo;
        accepted(key);
      }
      Action restart;
      restart.kind = Action::Restart;
      accepted(restart);
    } else if (choice < 12) {
      a.kind = Action::Undo;
      accepted(a);
    } else if (choice < 14) {
      a.kind = Action::Redo;
      accepted(a);
    } else if (choice < 15) {
      a.kind = pick(2) ? Action::Restart : Action::Close;
      accepted(a);
    } else if (choice < 16) {
      a.kind = Action::Page;
      a.dy = pick(2) ? 1 : -1;
      accepted(a);
    } else if (choice < 18) {
      a.kind = Action::Move;
      a.dx = pick(5) - 2;
      a.dy = pick(5) - 2;
      accepted(a);
    } else if (choice < 19) {
      a.kind = Action::Save;
      accepted(a);
    } else {
      a.kind = Action::Read;
      accepted(a);
    }
  }
  return actions;
}

}  // namespace sequences
}  // namespace editor::testing
