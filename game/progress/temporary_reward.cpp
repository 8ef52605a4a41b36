/*
 * Instantiates the data model template for the temporary reward record.
 */
#include "game/progress/temporary_reward.h"

#include "core/storage/data_model_io.h"

template class core::TypedDataModel<game::TemporaryReward::Data>;
