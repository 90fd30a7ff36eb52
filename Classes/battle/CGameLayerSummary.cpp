// The battle's figures in the headless run summary.
#include "app/RunSummary.h"
#include "battle/CGameLayer.h"
#include "data/CGlobalData.h"

// The lambda captures this layer and reads the figures when it is called, so they are current at
// that moment rather than at registration.
void CGameLayer::provideSummary() {
    RunSummary::setProvider(this, [this](SummaryFields& fields) {
        const CGlobalData* data = CGlobalData::getSingleton();
        fields.add("battleState", battleState);
        fields.add("battleClock", static_cast<double>(battleClock));
        fields.add("score", data->getCurScore());
        fields.add("lives", data->getLife());
        fields.add("rockets", data->getRocket());
        fields.add("bombGauge", static_cast<double>(data->getBombPercentage()));
        fields.add("killPercent", data->getDesPercentage());
    });
}

// Uses the same key as the registration. onExit calls it so that the stored lambda, which holds a
// bare pointer, is dropped.
void CGameLayer::withdrawSummary() {
    RunSummary::removeProvider(this);
}
