// What the page has to say when the game cannot say it itself.
const texts = {
    en: {
        graphics: 'This game needs WebGL 2, which this browser does not offer. Try a newer browser.',
        contextLost: 'The browser has taken the graphics away from the game. Reload to go on.',
        storage: 'The browser does not let the game save, so your progress will be lost when you leave.',
        download: 'The game could not be downloaded. Check your connection.',
        sounds: 'The sounds could not be downloaded, so the game is silent. Reload to try again.',
        failed: 'Something went wrong, and the game has stopped.',
        reload: 'Reload',
        playOn: 'Play anyway',
    },
    es: {
        graphics: 'Este juego necesita WebGL 2 y este navegador no lo ofrece. Prueba con uno más reciente.',
        contextLost: 'El navegador le ha quitado los gráficos al juego. Recarga para continuar.',
        storage: 'El navegador no permite guardar la partida: perderás tu progreso al salir.',
        download: 'No se pudo descargar el juego. Comprueba tu conexión.',
        sounds: 'No se pudieron descargar los sonidos, así que el juego no suena. Recarga para intentarlo de nuevo.',
        failed: 'Algo ha salido mal y el juego se ha detenido.',
        reload: 'Recargar',
        playOn: 'Jugar igualmente',
    },
    ru: {
        graphics: 'Игре нужен WebGL 2, а этот браузер его не поддерживает. Попробуйте более новый браузер.',
        contextLost: 'Браузер отключил графику игры. Перезагрузите страницу, чтобы продолжить.',
        storage: 'Браузер не даёт игре сохраняться: после выхода прогресс будет потерян.',
        download: 'Не удалось загрузить игру. Проверьте подключение.',
        sounds: 'Не удалось загрузить звуки, поэтому игра идёт без звука. Перезагрузите страницу, чтобы попробовать снова.',
        failed: 'Что-то пошло не так, и игра остановилась.',
        reload: 'Перезагрузить',
        playOn: 'Всё равно играть',
    },
};
