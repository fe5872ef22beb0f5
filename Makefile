# Las dos órdenes de siempre: `make run` abre la aplicación y `make test` pasa todas
# las pruebas. Ambas instalan antes lo que falte (scripts/preparar.sh).
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_OPTS ?=

.PHONY: run test build preparar bench capturas web web-serve clean

preparar:
	@scripts/preparar.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_OPTS)

build: preparar $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/salud

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

bench: build
	$(BUILD)/bench/bench_salud

capturas: build
	rm -rf $(BUILD)/capturas && mkdir -p $(BUILD)/capturas
	$(BUILD)/capturas_salud $(BUILD)/capturas
	@ls $(BUILD)/capturas

clean:
	rm -rf $(BUILD)
