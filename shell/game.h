// The one game context: the game-wide state under the names the whole game uses (GameState), the engine,
// and the services every scene reaches through it: director, hud, the sound, text, satchel and save
// functions, movieclip, and the device metrics of the start-up. There is no other global: a test builds a
// fresh Game on the headless backend with its own documents folder.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine.h"
#include "shell/director.h"
#include "shell/game_state.h"
#include "shell/hud.h"
#include "shell/inventory_update.h"
#include "shell/movieclip.h"
#include "shell/save_files.h"
#include "shell/sound.h"
#include "shell/startup.h"

namespace creek {

class Game : public GameState {
  public:
    // Runs the start-up up to the start routine: measures the screen, chooses the art scale, builds the icon
    // sheet, the scene manager and the heads-up display (off screen), and opens the audio. `appStore` is the
    // build's store ("apple", "amazon", "google" or "none").
    explicit Game(platform::Engine& engine, std::string appStore = "none");
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The start routine: defaults, the save files and texts, the volumes, the root group, the heads-up
    // display's menu mode, the cut to the splash screen `hqg` and, on a desktop build, the drawn cursor.
    // A `language` given (one of the twelve codes) is set as the language screen sets it, saved game or not.
    void start(const std::string& language = "");

    platform::Engine& engine;

    // Device metrics, fixed at start-up (pixels).
    const float deviceWidth, deviceHeight;
    const float leftInset, topInset, rightInset, bottomInset;
    const double scaleFactorRatio;  // the long side / 480
    const std::string scaleFactor;  // art suffix of the heads-up display and the icons
    const float retinaMultiplier;
    float yShift = 0;  // set by the scene manager
    std::string myFont = cochinFont;
    const std::string myAppStore;

    // The satchel icon sheet and its one frame sequence "normal".
    const IconSheetData inv_sheetData;
    platform::Ptr<platform::ImageSheet> inv_sheet;
    std::vector<platform::SpriteSequence> inv_sequenceData;

    const Movieclip movieclip;
    SaveFiles saveFiles;
    Sound sound;
    Director director;
    Hud hud;
    platform::Ptr<platform::Image> cursor;  // the drawn cursor of a desktop build

    bool isDesktop() const { return isDesktopSystem(engine.system); }

    // Sound.
    void playSFX(const std::string& name, double scale = 1) { sound.playSFX(name, scale); }
    void playLoopingSFX(const std::string& name, double scale = 1) { sound.playLoopingSFX(name, scale); }
    void stopLoopingSFX(const std::string& name) { sound.stopLoopingSFX(name); }
    void playMusic(const std::vector<int>& list) { sound.playMusic(list); }

    // Text and satchel, handed to the heads-up display unchanged.
    void popText(int n) { hud.popText(n); }
    void updateInventory(const InventoryItem& item, const InventoryMode& mode = {}, double delay = 0) {
        hud.updateInventory(item, mode, delay);
    }
    void updateInventoryItemIcon(const std::string& entry) { hud.updateInventoryItemIcon(entry); }

    // Save files.
    void saveUserSettings() { saveFiles.saveUserSettings(); }
    void saveGameData() { saveFiles.saveGameData(); }
    void saveInventory() { saveFiles.saveInventory(); }
    void saveUnlockedJournalPages() { saveFiles.saveUnlockedJournalPages(); }
    void saveUnlockedMapLocations() { saveFiles.saveUnlockedMapLocations(); }
    void saveHintTimeRemaining() { saveFiles.saveHintTimeRemaining(); }
    void saveCurrentHint() { saveFiles.saveCurrentHint(); }
    void saveRemovedHints() { saveFiles.saveRemovedHints(); }
    void saveMapLocation(int tile) { saveFiles.saveMapLocation(tile); }

    // A new game: progress back to its start; volumes, language and finished tutorials kept.
    void resetGame() { saveFiles.resetGame(); }
    // Every text to another language, the satchel carried over; the font follows. Unknown codes change
    // nothing.
    void changeLanguage(const std::string& code);

    // A value that a pop-up or icon module keeps for the whole run, made on first use.
    template <class T>
    T& runState(const std::string& key) {
        auto& slot = runState_[key];
        if (!slot.value) {
            slot.value = std::make_shared<T>();
            slot.type = &typeid(T);
        } else if (*slot.type != typeid(T)) {
            throw std::logic_error("run state \"" + key + "\" read as another type");
        }
        return *static_cast<T*>(slot.value.get());
    }

    // A callback that does nothing once this Game is gone (for engine timers that may outlive it).
    template <class F>
    auto guarded(F fn) const {
        return [alive = std::weak_ptr<bool>(alive_), fn = std::move(fn)]() mutable {
            if (alive.lock()) fn();
        };
    }

  private:
    // The font rule for the language chosen; the text backend is told the language too, for the faces of
    // its script.
    void followLanguage();

    struct RunStateSlot {
        std::shared_ptr<void> value;
        const std::type_info* type = nullptr;
    };
    std::unordered_map<std::string, RunStateSlot> runState_;
    platform::MouseListenerId cursorListener_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace creek
