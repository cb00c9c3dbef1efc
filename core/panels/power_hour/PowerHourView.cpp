/*
 * Drives the power hour panel from one cached answer of the server. Init asks for it ahead of the
 * first show, a later show asks again unless the answer is fresh, and Store passes each answer on
 * to RefreshUI, which chooses between the running window and the wait. A countdown that runs out
 * asks again, and so does a successful opt request, so the screen follows the server's state. The
 * countdown and the live clock are routines that are stopped when the panel hides.
 */
#include "core/panels/power_hour/PowerHourView.h"

#include "core/panels/power_hour/PowerHourSchedule.h"
#include "core/panels/power_hour/PowerHourTexts.h"

namespace Platform::Core {

namespace {

constexpr std::string_view tag = "PowerHourView";
const ViewEntry<PowerHourView> entry{"PowerHourView"};

} // namespace

// The opt buttons just open their popups, and the requests start from the Confirm buttons. The
// lights are set to red here, since nothing is known before the preload answers.
void PowerHourView::Init() {
    closeButton->onClick.Add(this, [this] {
        PlatformLogger::Log(tag, "Close button clicked -> CloseToLobby.");
        CloseToLobby();
    });
    OnTabPressed(this, &PowerHourView::SwitchTab);
    optInButton->onClick.Add(this, [this] { ShowPopup(optInPopup); });
    optOutButton->onClick.Add(this, [this] { ShowPopup(optOutPopup); });
    ApplyLook(false);
    PreloadData();
}

void PowerHourView::OnBeforeShow() {
    PanelView::OnBeforeShow();
    ShowPopup(nullptr);
    // A show without an argument keeps what was cached. An argument doesn't touch
    // lastFetchRealtime, so it doesn't count as a fresh answer.
    if (const auto given = FindArg<PowerHourCurrentData>(0)) cachedData = given;
    SetLoadingActive(!cachedData);
    // Both groups are hidden before SwitchTab, whose RefreshUI shows the right one. Without data
    // it returns early, and neither state is claimed while the answer is awaited.
    restingObject->SetActive(false);
    activeContainerObject->SetActive(false);
    SwitchTab(PowerHourTabType::Action);
    // With an answer at 100 s, a show at 104 s asks nothing and one at 105 s asks again. An empty
    // answer leaves no cache and is never fresh.
    const bool isFresh = cachedData && Clock::RealTime() - lastFetchRealtime < PreloadDedupeWindowSeconds;
    if (!isPreloading && !isFresh) FetchPowerHourData();
}

// A countdown left running would ask the server at its end for a hidden panel, and the clock would
// go on writing its labels.
void PowerHourView::OnBeforeHide() {
    PanelView::OnBeforeHide();
    countdown.Stop();
    liveClock.Stop();
    ShowPopup(nullptr);
}

void PowerHourView::SwitchTab(PowerHourTabType tab) {
    MarkTab(tab);
    actionObject->SetActive(tab == PowerHourTabType::Action);
    rulesObject->SetActive(tab == PowerHourTabType::Rules);
    // Stopping first keeps a second press of Rules from leaving two clocks running. On the Action
    // tab no clock runs.
    liveClock.Stop();
    if (tab == PowerHourTabType::Rules) liveClock = StartRoutine(LiveClock());
    RefreshUI();
}

// The flag must be cleared on both outcomes, since OnBeforeShow sends no request while it is set.
void PowerHourView::PreloadData() {
    isPreloading = true;
    const auto answered = [this](const std::optional<PowerHourCurrentData>& data) {
        isPreloading = false;
        Store(data);
    };
    const auto failed = [this](const ApiError& error) {
        isPreloading = false;
        PlatformLogger::LogWarning(tag, "Failed to preload current power hour: " + error.ForLog());
        // A show that came meanwhile has left the asking to this request.
        if (IsShowing()) FetchPowerHourData();
    };
    ApiManager::Instance()->GetPowerHourCurrent().Then(this, answered, failed);
}

// A failure leaves the cache and its time as they were, so the earlier figures stay and the next
// show may ask again. There is no retry from here.
void PowerHourView::FetchPowerHourData() {
    const auto failed = [this](const ApiError& error) {
        PlatformLogger::LogWarning(tag, "Failed to fetch current power hour: " + error.ForLog());
        HideLoadingSpinner();
    };
    ApiManager::Instance()->GetPowerHourCurrent().Then(this, [this](const auto& data) { Store(data); }, failed);
}

// The age is counted from the arrival of the answer. A hidden panel just stores it, and the next
// show draws it.
void PowerHourView::Store(const std::optional<PowerHourCurrentData>& data) {
    cachedData = data;
    lastFetchRealtime = Clock::RealTime();
    HideLoadingSpinner();
    if (IsShowing()) RefreshUI();
}

// Draws everything from cachedData, so it can be called at any time and as often as needed. Each
// call also restarts the countdown for the state found: the window's end, or the next start of the
// first schedule.
void PowerHourView::RefreshUI() {
    if (!cachedData) return;
    const std::optional<PowerHourActiveData>& window = cachedData->active;
    ApplyLook(window.has_value());
    restingObject->SetActive(!window);
    activeContainerObject->SetActive(window.has_value());
    const std::string figures = PowerHourTexts::FormatStatsText(window, UserSession::Instance()->TotalBalance());
    activeStatsText->SetText(figures);
    rulesStatsText->SetText(figures);
    RefreshRulesTab();

    if (window) {
        boostOnObject->SetActive(window->optedIn);
        optInButton->GetNode().SetActive(!window->optedIn);
        optOutButton->GetNode().SetActive(window->optedIn);
        activeBonusText->SetText(PowerHourTexts::FormatBonusPercent(window->multiplier));
        // An end that can't be read becomes an empty target, which stops the countdown and leaves
        // the digits untouched.
        const std::optional<IsoTime> end = ParseIsoTime(window->windowEnd);
        StartTimer(end ? std::optional(end->utc) : std::nullopt, activeDigits);
    } else if (!cachedData->schedules.empty()) {
        const PowerHourScheduleData& schedule = cachedData->schedules.front();
        StartTimer(CalculateNextScheduleUtc(schedule, ResolveTimeZone(schedule.timezone), Clock::Now()), restingDigits);
    } else {
        countdown.Stop();
    }
}

// Reads cachedData without a check, so it must be called after one, as RefreshUI does.
void PowerHourView::RefreshRulesTab() {
    const PowerHourTexts::Rules rules(*cachedData);
    rulesBonusExampleText->SetText(rules.bonusExample);
    rulesCashOutRuleText->SetText(rules.cashOutRule);
    rulesCashOutExampleText->SetText(rules.cashOutExample);
    rulesBonusExpireText->SetText(rules.bonusExpire);
    UpdateDayScheduleTable(cachedData->schedules.empty() ? PowerHourScheduleData{} : cachedData->schedules.front());
}

void PowerHourView::UpdateDayScheduleTable(const PowerHourScheduleData& schedule) {
    const std::string hours = FormatScheduleHours(schedule, TimeZone::Local(), Clock::Now());
    // The position of a row is its day number, so the count must advance once for every row, shown
    // or not. Days {1, 3, 5} show Monday, Wednesday and Friday, and a day listed twice does no
    // harm.
    for (int day = 0; const DayScheduleRow& row : dayScheduleRows) {
        row.rowObject->SetActive(std::ranges::count(schedule.daysOfWeek, day++) > 0);
        row.timeText->SetText(hours);
    }
}

void PowerHourView::ApplyLook(bool isRunning) {
    for (const Ref<Image>& light : lights) light->SetColor(isRunning ? Rgb(0x22c55e) : Rgb(0xef4444));
}

// Stops the earlier countdown before any return, so at most one runs and the digits of the other
// state can't be driven by a stale one. A target already reached shows zeros and starts nothing.
void PowerHourView::StartTimer(std::optional<TimePoint> targetUtc, const CountdownDigits& display) {
    countdown.Stop();
    if (!targetUtc) return;
    // A server that still reports an ended window must not be asked again and again.
    if (*targetUtc <= Clock::Now()) return display.Show({});
    // The digits are captured by copy because the routine outlives this call. At zero it asks the
    // server, whose answer comes back through Store and RefreshUI and starts the next countdown.
    countdown = StartRoutine(CountDown(
        *targetUtc, [display](const TimeLeft& left) { display.Show(left); }, TimeBase::Game,
        [this] { FetchPowerHourData(); }));
}

// The loop has no end of its own and runs until its handle is stopped. The zone is read once, but
// its short name is worked out each second, so a change to summer time shows while the tab is
// open.
Routine PowerHourView::LiveClock() {
    const TimeZone zone = TimeZone::Local();
    while (true) {
        rulesTimeZoneText->SetText("Bonus Hour (" + GetLocalTimeZoneAbbr(zone, Clock::Now()) + ")");
        rulesCurrentTimeText->SetText(FormatLiveClock(zone, Clock::Now()));
        co_await Wait(1);
    }
}

// The backdrop is shown for either popup. With null, neither comparison holds, and all three nodes
// are hidden.
void PowerHourView::ShowPopup(const Ref<Node>& popup) {
    popupContainer->SetActive(bool(popup));
    optInPopup->SetActive(popup == optInPopup);
    optOutPopup->SetActive(popup == optOutPopup);
}

void PowerHourView::ExecuteOptIn() {
    FollowOptRequest(ApiManager::Instance()->OptInPowerHour(), "Successfully opted in.", "Opt-in failed");
}

void PowerHourView::ExecuteOptOut() {
    FollowOptRequest(ApiManager::Instance()->OptOutPowerHour(), "Successfully opted out.", "Opt-out failed");
}

// The popup closes at once, without waiting for the answer. Success doesn't set the opt-in state
// here: the buttons change when the new fetch brings it. On failure the toast prefers the server's
// message and falls back to the given text. Both strings are captured by copy, as the answer comes
// after this function has returned.
void PowerHourView::FollowOptRequest(const ApiCall<ApiResponse>& call, std::string success, std::string failure) {
    ShowPopup(nullptr);
    const auto answered = [this, success] {
        PlatformLogger::LogSuccess(tag, success);
        FetchPowerHourData();
    };
    call.Then(this, answered, [failure](const ApiError& error) {
        PlatformLogger::LogWarning(tag, failure + ": " + error.ForLog());
        UIManager::Instance()->ShowToast(FirstNotEmpty({error.message, failure}));
    });
}

} // namespace Platform::Core
