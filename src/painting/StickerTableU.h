// The sticker sheet: its groups, which follow the book's subjects, and the stickers of each,
// in the order the sheet shows them. A sticker's name is the stem of its theme files
// ("sticker-" + Name + ".png" for the art, + ".wav" for its sound); the theme generator draws
// them all and the paint screen loads them by these names.
#pragma once

#include <array>
#include <cstddef>

struct TStickerGroup {
    const char* Name; // the language file's hint key is "frmPaintStickers" + Name
    const char* Stickers[8];
};

inline constexpr int StickersPerGroup = 8;

inline constexpr auto StickerGroups = std::to_array<TStickerGroup>({
    {"Animals", {"Cat", "Dog", "Rabbit", "Bear", "Pig", "Chick", "Mouse", "Owl"}},
    {"Sea", {"Fish", "Whale", "Octopus", "Crab", "Starfish", "Turtle", "Shell", "Jellyfish"}},
    {"Space", {"Rocket", "Planet", "Star", "Moon", "Sun", "Ufo", "Comet", "Alien"}},
    {"Food",
     {"Apple", "Strawberry", "Cherries", "Carrot", "IceCream", "Cupcake", "Pizza", "Donut"}},
    {"Vehicles", {"Car", "Bus", "Train", "Plane", "Boat", "Balloon", "Tractor", "Helicopter"}},
    {"Nature", {"Flower", "Tree", "Mushroom", "Butterfly", "Rainbow", "Cloud", "Leaf", "Ladybird"}},
});

inline constexpr int StickerCount = int(StickerGroups.size()) * StickersPerGroup;

constexpr const char* StickerName(int Index) {
    return StickerGroups[std::size_t(Index / StickersPerGroup)]
        .Stickers[std::size_t(Index % StickersPerGroup)];
}
