#include "print/scan/windows/ScanMessages.h"
#include "SyntheticScan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

ScanMarks Refused(ScanProblem cause)
{
    ScanMarks marks;
    marks.cause = cause;
    return marks;
}

PatternCheck Check(PatternProblem problem, int field = -1, double value = 0, QList<int> fields = {})
{
    PatternCheck check;
    check.problem = problem;
    check.field = field;
    check.value = value;
    check.fields = std::move(fields);
    return check;
}

// Each cause of refused marks, as the user reads it.
TEST(ScanMessages, RefusedMarksAreToldByTheirCause)
{
    struct Case {
        ScanMarks marks;
        const char* text;
    };
    std::vector<Case> cases{
        {Refused(ScanProblem::None), ""},
        {Refused(ScanProblem::Cancelled), "已取消讀取掃描圖。"},
        {Refused(ScanProblem::NoResolution), "掃描圖中找不到黑點：解析度 (dpi) 不正確。"},
        {Refused(ScanProblem::NoMarks),
         "掃描圖中找不到黑點：請確認圖檔是以「測試列印」印出並平放掃描的投注單，解析度 (dpi) 也要正確。"},
        {Refused(ScanProblem::NoMatch),
         "掃描圖中的黑點對不上測試圖樣：請確認投注單種類、目前的參數與解析度 (dpi) 是否和列印時相同。"},
        {Refused(ScanProblem::TooMuchInk),
         "掃描圖中的黑色部分太多太碎，不像是一張投注單：請確認圖檔是以「測試列印」印出並平放掃描的投注單。"},
    };
    ScanMarks many = Refused(ScanProblem::TooMuchInk);
    many.shapeCount = 5000;
    many.patternRects.resize(97);
    cases.push_back({many,
                     "掃描圖中有 5000 個黑點大小的形狀，遠多於一張投注單能有的 (測試圖樣只有 97 個黑點)："
                     "請確認圖檔是以「測試列印」印出並平放掃描的投注單。"});
    ScanMarks large = Refused(ScanProblem::TooLarge);
    large.patternMm = {120.4, 15874.6};
    large.scanMm = {210.2, 296.7};
    cases.push_back({large,
                     "目前參數下的測試圖樣 (120 × 15875 mm) 比掃描圖 (210 × 297 mm) 還大：請確認解析度 (dpi) "
                     "和參數是否和列印時相同。"});
    ScanMarks other = Refused(ScanProblem::OtherSlip);
    other.slip = SlipType::ThreeStar;
    cases.push_back(
        {other, "這是 4星彩 投注單的測試圖樣，目前調整的是 3星彩：請在調整視窗選「4星彩」，再開校正精靈讀取掃描圖。"});
    ScanMarks geometry = Refused(ScanProblem::Geometry);
    geometry.geometry = Check(PatternProblem::ValueTooLarge, 10, std::numeric_limits<double>::infinity());
    cases.push_back(
        {geometry, "「長期投注位置」的數值 ∞ 太大，畫不出測試圖樣：請先在調整視窗改正數值，測試列印後再掃描。"});
    geometry.geometry = Check(PatternProblem::ValueTooLarge, 0, -2e7);
    cases.push_back(
        {geometry,
         "「紙張的上邊界」的數值 -20000000 太大，畫不出測試圖樣：請先在調整視窗改正數值，測試列印後再掃描。"});
    geometry.geometry = Check(PatternProblem::NoMarkSize);
    cases.push_back({geometry,
                     "「黑點的寬度」和「黑點的高度」都要大於 0，目前的參數畫不出測試圖樣：請先在調整視窗改正數值，"
                     "測試列印後再掃描。"});
    geometry.geometry = Check(PatternProblem::MarksOverlap, -1, 0, {4, 11});
    cases.push_back({geometry,
                     "目前的參數下測試圖樣的黑點互相重疊 (「點與點的水平距離」、「每注之間的間隔」)，"
                     "掃描圖上無法分辨：請先在調整視窗改正數值，測試列印後再掃描。"});
    for (const Case& c : cases)
        EXPECT_EQ(ScanMarksProblemText(c.marks).toStdString(), c.text) << static_cast<int>(c.marks.cause);
}

ScanImage File(ScanImageProblem problem, QSize size = {}, qint64 megabytes = 0)
{
    ScanImage scan;
    scan.name = QStringLiteral("slip.png");
    scan.problem = problem;
    scan.fileSize = size;
    scan.decodeMegabytes = megabytes;
    return scan;
}

TEST(ScanMessages, ImageFilesAreToldWhyTheyCannotBeReadOrThatTheyWereScaled)
{
    ScanImage whole = File(ScanImageProblem::None, {2000, 2800});
    whole.image = QImage(2000, 2800, QImage::Format_RGB32);
    ScanImage scaled = File(ScanImageProblem::None, {8000, 11000});
    scaled.image = QImage(4823, 6632, QImage::Format_RGB32);
    scaled.scale = 4823.0 / 8000;
    struct Case {
        ScanImage scan;
        const char* text;
    };
    for (const Case& c : {
             Case{whole, ""},
             Case{scaled, "圖檔「slip.png」很大 (8000 × 11000 像素)，已縮小為 4823 × 6632 像素讀取。"},
             Case{File(ScanImageProblem::Unreadable),
                  "無法讀取圖檔「slip.png」：不是可讀的 PNG、JPEG、TIFF 或 BMP 圖檔。"},
             Case{File(ScanImageProblem::Damaged, {300, 200}), "無法讀取圖檔「slip.png」：檔案已損壞或格式不符。"},
             Case{File(ScanImageProblem::TooLarge, {10000, 14000}, 1069),
                  "圖檔「slip.png」太大 (10000 × 14000 像素，解碼要 1069 MB "
                  "記憶體)，無法讀取：請以較低的解析度重新掃描。"},
         })
        EXPECT_EQ(ScanImageText(c.scan).toStdString(), c.text) << static_cast<int>(c.scan.problem);
}

// Reference marks missing from a real reading, and those printed into
// another mark, are named with the counts.
TEST(ScanMessages, MissingReferenceMarksAreNamedWithTheCounts)
{
    SyntheticSlip slip = CleanSyntheticSlip();
    const ScanMarks clean = FindScanMarks(RenderSyntheticScan(slip).image, slip.dpi, slip.printed, slip.slip);
    ASSERT_TRUE(clean.complete());
    EXPECT_EQ(ScanMarksProblemText(clean), QString());
    slip.leftOut = {clean.referencePattern[1], clean.referencePattern[4], 11};
    slip.blots = {{slip.printed.LEFT - 600, slip.printed.TOP + 3000}};
    const ScanMarks missing = FindScanMarks(RenderSyntheticScan(slip).image, slip.dpi, slip.printed, slip.slip);
    EXPECT_EQ(ScanMarksProblemText(missing),
              QStringLiteral("掃描圖中找不到參考黑點 ②、⑤，無法計算：請重新掃描，或用尺量。"));
    EXPECT_EQ(
        ScanMarkCountsText(missing),
        QStringLiteral("找到黑點 %1 個，圖樣中未找到 3 個，不屬於圖樣的黑色形狀 1 個").arg(missing.pattern.size() - 3));

    SyntheticSlip crowded = CleanSyntheticSlip();
    crowded.boxes.MD = crowded.printed.MD = 9050;
    const ScanMarks together =
        FindScanMarks(RenderSyntheticScan(crowded).image, crowded.dpi, crowded.printed, crowded.slip);
    EXPECT_EQ(ScanMarksProblemText(together),
              QStringLiteral("掃描圖中找不到參考黑點 ⑥，無法計算：請重新掃描，或用尺量。"
                             "（⑥ 和其他黑點印在一起，目前的參數下無法分辨）"));
}

} // namespace
