// Bakes the rows of content/art/water.csv into sheets of ripple frames.

#include <complex>

#include <fmt/format.h>

#include "bake/Csv.h"
#include "bake/Step.h"
#include "bake/graphics/Image.h"
#include "engine/core/Random.h"
#include "engine/render/PixelFile.h"
#include "engine/scene/Fields.h"

namespace nv::bake {
namespace {

// A sheet is 4 by 4 cells of 256 pixels, so 1024 pixels a side and 16 frames.
constexpr int kCell = 256;
constexpr int kCellsAcross = 4;
constexpr int kFramesPerSheet = kCellsAcross * kCellsAcross;

// Whole numbers of crests across a frame and of swings in a loop, so that both close on themselves.
struct Wave {
    int crestsX;
    int crestsY;
    int swings;
    // In turns, not radians, as Turn takes it.
    float phase;
};

struct WaterSet {
    int number;
    int sheets;
    std::vector<Wave> waves;
    Color trough;
    Color crest;
};

template <class T>
T Cell(const CsvRow& row, std::string_view column) {
    T value{};
    if (!FromText(row.Text(column), value))
        row.Fail(fmt::format("the {} {} is not understood", column, Quote(row.Text(column))));
    return value;
}

WaterSet ReadSet(const CsvRow& row) {
    // Crests lie mostly across the line of sight, as they seem to from a boat.
    constexpr float kWidestAngle = 1.0f;
    WaterSet set{Cell<int>(row, "set"),
                 Cell<int>(row, "sheets"),
                 {},
                 Cell<Color>(row, "trough"),
                 Cell<Color>(row, "crest")};
    // Seeded by the set's number, so the same row gives the same waves at every bake. The order of
    // the draws (crests, angle, phase) is part of the result: changing it changes the picture.
    RandomGenerator random(set.number);
    for (int i = Cell<int>(row, "waves"); i > 0; --i) {
        const float crests = random.Range(Cell<float>(row, "lowest"), Cell<float>(row, "highest"));
        const float angle = random.Range(-kWidestAngle, kWidestAngle);
        // With 10 crests at an angle of 0.5, the sine gives 4.79, rounded to 5 across, and the
        // cosine 8.78, raised to 9 down. The cosine stays above 0.54 within the widest angle, so
        // raising it leaves at least one crest down the frame for any positive number of crests.
        // Every third wave swings against the others.
        set.waves.push_back({RoundToInt(crests * std::sin(angle)), CeilToInt(crests * std::cos(angle)),
                             i % 3 == 0 ? 1 : -1, random.Value()});
    }
    return set;
}

// A point on the unit circle. Whole turns lead back to 1, which is why whole crests and swings
// leave no seam.
std::complex<float> Turn(float turns) {
    return std::polar(1.f, 2 * kPi * turns);
}

void DrawFrame(const WaterSet& set, int frame, Image& sheet) {
    constexpr float kContrast = 0.22f;
    // The frame is counted through all sheets of the set: with 2 sheets, frame 8 of 32 is at 0.25.
    // The last frame stops one step short of 1, which would repeat frame 0.
    const float time = static_cast<float>(frame) / (set.sheets * kFramesPerSheet);
    std::vector<float> heights(kCell * kCell);
    for (const Wave& wave : set.waves) {
        // The angle is a part for x plus a part for y, and multiplying points on the circle adds
        // their angles. So each wave needs a sine and cosine per column and per row, not per
        // pixel.
        std::vector<std::complex<float>> along(kCell);
        for (int x = 0; x < kCell; ++x) along[x] = Turn(static_cast<float>(wave.crestsX * x) / kCell);
        for (int y = 0; y < kCell; ++y) {
            const std::complex<float> row =
                Turn(static_cast<float>(wave.crestsY * y) / kCell + wave.swings * time + wave.phase);
            for (int x = 0; x < kCell; ++x) {
                // The real part of the product, which is the cosine of the summed angle.
                heights[y * kCell + x] += along[x].real() * row.real() - along[x].imag() * row.imag();
            }
        }
    }
    // Frame 21 is the sixth of its sheet: 21 % 4 puts it in column 1, and 21 % 16 / 4 in row 1.
    const int left = frame % kCellsAcross * kCell;
    const int top = frame % kFramesPerSheet / kCellsAcross * kCell;
    // The sum of n waves out of step grows about as the root of n, so this keeps the contrast
    // alike for few waves or many.
    const float gain = kContrast / std::sqrt(static_cast<float>(set.waves.size()));
    const auto byte = [](float channel) { return static_cast<uint8_t>(RoundToInt(channel * 255)); };
    for (int i = 0; i < kCell * kCell; ++i) {
        // A height of 0 falls halfway between the two colors.
        const Color color = Lerp(set.trough, set.crest, 0.5f + heights[i] * gain);
        sheet.At(left + i % kCell, top + i / kCell) = {byte(color.r), byte(color.g), byte(color.b), 255};
    }
}

void PlanWater(Plan& plan) {
    const Path file = plan.Content() / "art/water.csv";
    if (!std::filesystem::exists(file)) return;
    const CsvTable table = CsvTable::Read(file);
    for (const CsvRow& row : table.Rows()) {
        // Read while planning, since the number of sheets decides how many jobs there are. Each
        // job then copies the set, its index and its asset name.
        const WaterSet set = ReadSet(row);
        for (int index = 0; index < set.sheets; ++index) {
            const std::string asset =
                fmt::format("Android/other/water_{0:03}/water_{0:03}_{1:02}.png", set.number, index + 1);
            plan.Add({.name = asset, .inputs = {file}, .work = [=](Outputs& out) {
                          Image sheet(kCell * kCellsAcross, kCell * kCellsAcross);
                          // The sheet at index 1 holds frames 16 to 31, so the loop runs on from
                          // one sheet to the next.
                          for (int i = 0; i < kFramesPerSheet; ++i)
                              DrawFrame(set, index * kFramesPerSheet + i, sheet);
                          out.Write(asset, sheet.ToPng());
                          out.Write(PixelFile::PathBeside(asset), sheet.ToPixelFile());
                      }});
        }
    }
}

Path SourceOfWater(const std::string& asset) {
    return asset.starts_with("Android/other/water_") ? Path("art/water.csv") : Path();
}

const StepRegistration kStep({.folder = "water",
                              .plan = PlanWater,
                              .uses = {"graphics", "../../src/engine/render/PixelFile.cpp"},
                              .sourceOf = SourceOfWater});

}  // namespace
}  // namespace nv::bake
