import { linkScenarios } from "../../../kit/presenter_slot/scenarios.mjs";

linkScenarios("SL_JOZA");
