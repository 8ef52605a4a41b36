/*
 * Instantiates the typed data model once, matching the header's extern template.
 */
#include "gamecore/states/game_core_data_model.h"

#include "core/storage/data_model_io.h"

template class core::TypedDataModel<gamecore::Main::Data>;
